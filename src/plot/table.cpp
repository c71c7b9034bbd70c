#include "plot/table.h"

namespace sagix {

void table() {}

}  // namespace sagix
