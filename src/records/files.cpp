#include "records/files.h"

namespace sagix {

void new_records() {}
void load() {}
void save() {}

}  // namespace sagix
