#include "records/data.h"

namespace sagix {

void data() {}

}  // namespace sagix
