// The rows that take a typed number: grid size, the radius and length filters, the axis scales.
#pragma once

namespace sagix {

void grid_size();
void r_min();
void r_max();
void vec_min();
void x_sca();
void y_sca();

// A scale, the data units across the plot area, put into effect: zoom, sca
// and the grid follow it. The typed scales are left alone.
void apply_scale(float scale);
// Both scale rows relabelled with xsca, the scale a fit gave both axes.
void show_scale_rows();

}  // namespace sagix
