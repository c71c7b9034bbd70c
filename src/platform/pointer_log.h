// What the pointer did between two readings of the program, as a backend's
// events report it. The window and the page keep one each and read it the same
// way: a press released again before a reading is still reported, where it
// happened, so a quick click is never lost; and a button let go and pressed
// again while a command ran is reported up first, so that the second press is
// a press of its own.
#pragma once

#include <algorithm>

#include "platform/driver.h"
#include "platform/graphics.h"

namespace sagix {

struct pointer_log {
    MouseState now{0, 0, 0};       // as the events left it
    MouseState returned{0, 0, 0};  // last reading handed to the program
    MouseState pressed{0, 0, 0};   // buttons pressed since that reading, where the first was
    int lifted = 0;                // buttons let go since that reading
    bool woken = false;            // a key or a close came since that reading

    void move_to(int x, int y) {
        now.x = std::clamp(x, 0, screen_w - 1);
        now.y = std::clamp(y, 0, screen_h - 1);
    }

    void button(int bit, bool down) {
        if (down) {
            if (!pressed.buttons) pressed = now;
            pressed.buttons |= bit;
            now.buttons |= bit;
        } else {
            now.buttons &= ~bit;
            lifted |= bit;
        }
    }

    // A key or a close came: the next reading returns at once, so that a wait
    // for the pointer can look at them.
    void wake() { woken = true; }

    // The next reading. Returns at once while a button is down or something
    // changed since the last reading, or after a wake; otherwise calls
    // wait(-1), the backend's wait for its next event, until something does.
    // A button held still calls wait(1) once, so that a program polling a
    // held button sleeps a millisecond a reading instead of spinning.
    template <class Wait>
    MouseState reading(Wait wait) {
        if (returned.buttons & lifted & pressed.buttons) {
            returned.buttons &= ~lifted;
            lifted = 0;
            return returned;
        }
        while (!now.buttons && !pressed.buttons && same(now, returned) && !woken) wait(-1);
        if (now.buttons && same(now, returned) && !woken) wait(1);
        woken = false;
        returned = now;
        if (pressed.buttons & ~now.buttons) {
            returned = pressed;
            returned.buttons |= now.buttons;
        }
        pressed = MouseState{0, 0, 0};
        lifted = 0;
        return returned;
    }

    static bool same(const MouseState& a, const MouseState& b) {
        return a.buttons == b.buttons && a.x == b.x && a.y == b.y;
    }
};

}  // namespace sagix
