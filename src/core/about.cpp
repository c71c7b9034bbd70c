#include "core/about.h"

namespace sagix {

void about() {}

}  // namespace sagix
