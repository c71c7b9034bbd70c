// What the pointer did between two readings of the program, as a backend's
// events report it. The window and the page keep one each and read it the same
// way: every press and every release is kept, where it happened, and handed
// out one a reading, in order, so no click is lost or merged with another,
// however quick, and however long a command kept the program from reading.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <deque>

#include "platform/driver.h"
#include "platform/graphics.h"

namespace sagix {

struct pointer_log {
    MouseState now{0, 0, 0};                  // as the events left it
    MouseState returned{0, 0, 0};             // last reading handed to the program
    std::deque<MouseState> changes;           // each press and release not yet read
    bool woken = false;                       // an input came for the program since that reading
    static constexpr std::size_t most = 256;  // changes kept; later ones are dropped

    void move_to(int x, int y) {
        now.x = std::clamp(x, 0, screen_w - 1);
        now.y = std::clamp(y, 0, screen_h - 1);
    }

    // The program put the pointer at (x, y): the presses and releases not yet
    // read are reported there too, as every reading after the move is.
    void place(int x, int y) {
        move_to(x, y);
        for (MouseState& m : changes) {
            m.x = now.x;
            m.y = now.y;
        }
    }

    void button(int bit, bool down) {
        const int buttons = down ? now.buttons | bit : now.buttons & ~bit;
        if (buttons == now.buttons) return;
        now.buttons = buttons;
        if (changes.size() < most) changes.push_back(now);
    }

    void wake() { woken = true; }

    // The next reading: the oldest press or release not yet read, else the
    // pointer as it is. Returns at once when something changed since the last
    // reading; otherwise calls wait(ms), the backend's wait for its next event
    // or ms milliseconds (-1: no limit), until something does or left(), the
    // milliseconds until the program wants a reading anyway (-1: never), comes
    // to 0. A button held still is no change: nothing reads it over and over.
    template <class Wait, class Left>
    MouseState reading(Wait wait, Left left) {
        for (int ms; idle() && (ms = left()) != 0;) wait(ms);
        woken = false;
        if (changes.empty()) {
            returned = now;
        } else {
            returned = changes.front();
            changes.pop_front();
        }
        return returned;
    }

    // The position for a reading that takes no press or release: where the
    // last reading was while changes wait, else where the pointer is.
    MouseState position() {
        if (changes.empty()) {
            returned.x = now.x;
            returned.y = now.y;
        }
        return returned;
    }

    // For left(): the milliseconds from now to due, both ticks(); -1 when due
    // is -1, nothing due.
    static int until(long long due, long long now) {
        if (due < 0) return -1;
        return static_cast<int>(std::clamp(due - now, 0LL, static_cast<long long>(INT_MAX)));
    }

    bool idle() const { return changes.empty() && !woken && same(now, returned); }

    static bool same(const MouseState& a, const MouseState& b) {
        return a.buttons == b.buttons && a.x == b.x && a.y == b.y;
    }
};

}  // namespace sagix
