// The view commands: zoom, the four moves, the pan and ORJ.
#pragma once

namespace sagix {

void zoom_in();
void zoom_out();
void move_up();
void move_down();
void move_left();
void move_right();
void pan();
void orj();

// Notches of the wheel at screen pixel (px, py): a Z+ for each one away from
// the user, a Z- for each one towards. In PLANE mode over the plot area the
// view moves instead of the press's shift, so that the data point under the
// pointer stays under it, to the nearest pixel.
void zoom_wheel(int notches, int px, int py);

}  // namespace sagix
