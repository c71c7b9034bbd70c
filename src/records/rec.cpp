#include "records/rec.h"

namespace sagix {

void rec() {}

}  // namespace sagix
