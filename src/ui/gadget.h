// Bevelled buttons and boxes. A gadget at (x1, y1) with width w covers x1 to
// x1 + w and y1 to y1 + 11, both included; a box covers both its corners.
// They leave the colour and fill as they last set them.
#pragma once

namespace sagix {

void gadget(int x1, int y1, int w, const char* s);  // raised, with a centred label
void gadget_in(int x1, int y1, int w);              // edges sunk in, then 50 ms
void gadget_out(int x1, int y1, int w);             // edges raised again
void gadget_box(int x1, int y1, int x2, int y2);    // raised, empty face

}  // namespace sagix
