// The program's only way to the mouse driver, and the click wait that keeps
// the panel's coordinate read-out current while it waits.
#pragma once

#include "platform/driver.h"

namespace sagix {

int init_mouse();
void mouse_on();
void mouse_off();
void set_mouse(int y, int z);  // y horizontal, z vertical
void get_mousexy();            // position into mouse, buttons ignored

// Shows the pointer and pauses 200 ms, as most commands end: a held button
// repeats at that pace.
void show_pointer_and_pause();

// How long the command loop lets a press it took be held before its
// commands repeat, as a keyboard's autorepeat does: a click runs them once.
constexpr int autorepeat_ms = 400;

// Waits for a press that no wait has used yet, takes it and returns the
// button state 1..7. It does not wait for the release; a button still held
// from a press already used is let go first. Every reading moves mouse. A
// close of the window ends the wait with 0 and no press taken.
int mclick();

// The command loop's wait: as mclick, or the press the loop took last, once
// it has been held for autorepeat_ms and as long as it is held where
// repeats(x, y) says a press runs something. When a key or a wheel notch
// comes first it returns 0 with it in `in`; a close of the window or a
// dropped file ends it with 0 too.
int loop_click(input& in, bool (*repeats)(int x, int y));

// Waits for a press no wait has used yet, or a key that is not a repeat,
// and takes it: the end of a screen shown until the next click or key. A
// close of the window ends it too.
void click_or_key();

// One reading of the pointer into mouse: its buttons (bits 0 to 2), and
// whether both coordinates changed, the only move the read-outs and the
// rubber vector answer. It waits for the pointer to change, but returns by
// ticks() == due when due is not -1.
struct pointer_reading {
    int buttons;
    bool moved;
};
pointer_reading read_pointer(long long due = -1);

// One reading straight from the driver, mouse left as it is. Like every
// reading it keeps track of the press, and a close of the window while no
// record is unsaved ends the program there.
MouseState read_mouse(long long due = -1);

// The graphics closed and the program ended with status 0.
[[noreturn]] void end_program();

// Whether the last reading found a press no wait has used yet; take_press
// uses it, for waits that read the pointer themselves.
bool fresh_press();
void take_press();

// The read-out: "X:%#6.3f" and "Y:%#6.3f" on light grey in the read-out box.
void show_readout(double vx, double vy);

}  // namespace sagix
