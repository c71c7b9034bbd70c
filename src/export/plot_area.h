// The plot area as the picture commands read it: 480 x 480 pixels from
// screen x 160, y 0.
#pragma once

#include <cstdint>

namespace sagix {

constexpr int plot_left = 160;
constexpr int plot_size = 480;

// Copies the plot area's colour numbers into out (plot_size lines of
// plot_size, the top line first), reading from the bottom line up and
// turning each line black once it is read: the export is seen to take the
// picture. The caller redraws the plot.
void take_plot_area(std::uint8_t* out);

}  // namespace sagix
