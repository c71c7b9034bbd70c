// The help screen: every key, what the mouse does and what each panel row
// does, over the plot area until the next click or key.
#pragma once

namespace sagix {

void help();

}  // namespace sagix
