// The program's icon: icon_size x icon_size colour numbers, row by row from
// the top. tools/make_assets draws it with the raster device at build time
// and writes it twice: as this table, which the window shows, and as the PNG
// a desktop's menu shows.
#pragma once

#include <cstdint>

namespace sagix {

constexpr int icon_size = 48;
extern const std::uint8_t icon_pixels[icon_size * icon_size];

}  // namespace sagix
