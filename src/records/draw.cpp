#include "records/draw.h"

namespace sagix {

void draw() {}

}  // namespace sagix
