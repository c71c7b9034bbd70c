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

}  // namespace sagix
