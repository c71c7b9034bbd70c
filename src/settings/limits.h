// The rows that take a typed number: grid size, the radius and length filters, the axis scales.
#pragma once

namespace sagix {

void grid_size();
void r_min();
void r_max();
void vec_min();
void x_sca();
void y_sca();

}  // namespace sagix
