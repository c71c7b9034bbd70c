// The keys a backend's events gave while the program reads text, as PC key
// codes, kept for the program's getch. Keys typed outside a text entry are
// the command loop's inputs (input_queue.h) and never pass into an entry:
// when an entry starts or ends, the keys typed before are dropped (the
// backend takes them from its events first).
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
        keys.clear();
    }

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
