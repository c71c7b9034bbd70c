#include "export/bmp.h"

namespace sagix {

void bmp() {}

}  // namespace sagix
