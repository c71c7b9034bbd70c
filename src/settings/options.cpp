#include "settings/options.h"

namespace sagix {

void type() {}
void arrow_size() {}
void line_size() {}
void pen_color() {}
void paper_color() {}
void grid_color() {}
void border_line() {}
void start_point() {}
void coordinates() {}

}  // namespace sagix
