// The keys a backend's events gave, as PC key codes, kept for the program's
// getch. A key counts only when it was typed while the program was reading
// text: the backend takes what came before from its events first, and the
// queue drops it.
#pragma once

#include <deque>

namespace sagix {

struct key_queue {
    std::deque<int> keys;
    bool reading = false;  // the program is reading text

    void push(int code) {
        if (reading) keys.push_back(code);
    }

    void entry(bool on) {
        reading = on;
        if (!on) keys.clear();
    }

    // The next key, calling wait(-1), the backend's wait for its next event,
    // until there is one.
    template <class Wait>
    int take(Wait wait) {
        while (keys.empty()) wait(-1);
        const int code = keys.front();
        keys.pop_front();
        return code;
    }
};

}  // namespace sagix
