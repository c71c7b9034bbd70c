// The PNG form of the program's icon: 4-bit indexed, in the device's palette,
// the form desktops read for a menu entry.
#pragma once

#include <cstdint>
#include <vector>

namespace sagix {

// A complete PNG file of w x h colour numbers (0..15), row by row from the top.
std::vector<std::uint8_t> indexed_png(int w, int h, const std::vector<std::uint8_t>& colours);

}  // namespace sagix
