#include "plot/field.h"

namespace sagix {

void disp_q() {}
void disp() {}
void prev() {}
void next() {}
void info() {}

}  // namespace sagix
