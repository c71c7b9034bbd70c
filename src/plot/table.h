// The plot area repainted: paper, the grid of the current mode with its labels, and the border.
#pragma once

namespace sagix {

void table();

// The grids of the two modes, without the paper and the border.
void cartesian_grid();  // lines on the origin's phase, labelled rightwards and downwards
void polar_grid();      // circles and spokes about (400, 240)

}  // namespace sagix
