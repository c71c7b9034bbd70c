// The plot area repainted: paper, the grid of the current mode with its labels, and the border.
#pragma once

namespace sagix {

void table();

}  // namespace sagix
