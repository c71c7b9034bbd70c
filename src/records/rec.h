// REC: records typed into the info box.
#pragma once

namespace sagix {

void rec();

}  // namespace sagix
