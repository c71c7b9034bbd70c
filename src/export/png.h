// PNG files of colour numbers: 4-bit indexed colour in the device's palette,
// written by libpng. The plot's pictures and the icons go through here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace sagix {

// Writes a whole PNG of w x h colour numbers (low four bits taken), row by
// row from the top, each row stride numbers after the one above it, to out.
// False when libpng gave up; out may then hold part of a file, and the
// caller's write must not be kept.
bool put_png(std::FILE* out, int w, int h, const std::uint8_t* colours, std::size_t stride);

}  // namespace sagix
