// The keys a backend's events gave, as PC key codes, kept for the program's
// getch. Keys typed in a text entry are its text; keys typed outside one are
// for the command loop. Neither passes into the other: when an entry starts
// or ends, the keys typed before are dropped (the backend takes them from its
// events first).
#pragma once

#include <deque>

namespace sagix {

struct key_queue {
    std::deque<int> keys;

    void push(int code) { keys.push_back(code); }

    void entry(bool) { keys.clear(); }

    bool waiting() const { return !keys.empty(); }

    // The next key, calling wait(-1), the backend's wait for its next event,
    // until there is one or stop() says to give Escape instead.
    template <class Wait, class Stop>
    int take(Wait wait, Stop stop) {
        while (keys.empty()) {
            if (stop()) return 27;
            wait(-1);
        }
        const int code = keys.front();
        keys.pop_front();
        return code;
    }
};

}  // namespace sagix
