// The keys and wheel notches a backend's events gave outside a text entry,
// kept for the program's command loop. A key the system repeats while it is
// held is queued again only once the program has taken the last repeat, and
// the repeats still queued go when a key comes up: a held key runs its
// command as fast as the command allows and stops when it is let go, as a
// held button does, however slow the command.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/driver.h"

namespace sagix {

struct input_queue {
    std::deque<input> inputs;
    static constexpr std::size_t most = 256;  // beyond, further inputs are dropped

    static bool is_repeat(const input& in) { return in.kind == input::key && in.repeat; }

    // False when the input was dropped.
    bool push(const input& in) {
        if (inputs.size() >= most) return false;
        if (is_repeat(in))
            for (const input& q : inputs)
                if (is_repeat(q)) return false;
        inputs.push_back(in);
        return true;
    }

    void key_up() { std::erase_if(inputs, is_repeat); }

    void clear() { inputs.clear(); }

    bool take(input& in) {
        if (inputs.empty()) return false;
        in = inputs.front();
        inputs.pop_front();
        return true;
    }
};

}  // namespace sagix
