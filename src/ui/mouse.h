// The program's only way to the mouse driver, and the click wait that keeps
// the panel's coordinate read-out current while it waits.
#pragma once

namespace sagix {

int init_mouse();
void mouse_on();
void mouse_off();
void set_mouse(int y, int z);  // y horizontal, z vertical
void get_mousexy();            // position into mouse, buttons ignored

// Shows the pointer and pauses 200 ms, as most commands end: a held button
// repeats at that pace.
void show_pointer_and_pause();

// Waits until a button is down (it does not wait for the release) and returns
// the button state 1..7. Every reading moves mouse.
int mclick();

// One reading of the pointer into mouse: its buttons (bits 0 to 2), and
// whether both coordinates changed, the only move the read-outs and the
// rubber vector answer.
struct pointer_reading {
    int buttons;
    bool moved;
};
pointer_reading read_pointer();

// As mclick, but for a press that begins now: a button still held from an
// earlier press is let go first, so one click turns one page of a listing.
int next_click();

// The read-out: "X:%#6.3f" and "Y:%#6.3f" on light grey in the read-out box.
void show_readout(double vx, double vy);

// The data coordinates of a pixel, or 0 and 0 while zoom is 0.
void pixel_to_data(int px, int py, double& dx, double& dy);

}  // namespace sagix
