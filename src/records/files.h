// Data files: NEW, LOAD and SAVE.
#pragma once

#include <cstdio>

#include "records/text.h"

namespace sagix {

void new_records();
void load();
void save();

// LOAD's work once the file f is open as in: the records read from it
// replace the store unless the reading failed, the info panel shows the
// first free slot, and the mode follows ".rad" in f.
read_end load_records(std::FILE* in, const char* f);

}  // namespace sagix
