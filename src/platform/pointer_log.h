// What the pointer did between two readings of the program, as a backend's
// events report it. The window and the page keep one each and read it the same
// way: every press and every release is kept, where it happened, and handed
// out one a reading, in order, so no click is lost or merged with another,
// however quick, and however long a command kept the program from reading.
#pragma once

#include <algorithm>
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
    // pointer as it is. Returns at once while a button is down or something
    // changed since the last reading; otherwise calls wait(-1), the backend's
    // wait for its next event, until something does. A button held still
    // calls wait(1) once, so that a program polling a held button sleeps a
    // millisecond a reading instead of spinning.
    template <class Wait>
    MouseState reading(Wait wait) {
        while (idle() && !now.buttons) wait(-1);
        if (idle()) wait(1);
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

    bool idle() const { return changes.empty() && !woken && same(now, returned); }

    static bool same(const MouseState& a, const MouseState& b) {
        return a.buttons == b.buttons && a.x == b.x && a.y == b.y;
    }
};

}  // namespace sagix
