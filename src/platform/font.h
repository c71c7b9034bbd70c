#pragma once
namespace sagix {
// 256 glyphs of 8 rows; bit 7 of a row is its leftmost pixel.
extern const unsigned char font8x8[256][8];
}  // namespace sagix
