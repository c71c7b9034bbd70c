// Data files: NEW, LOAD and SAVE.
#pragma once

namespace sagix {

void new_records();
void load();
void save();

}  // namespace sagix
