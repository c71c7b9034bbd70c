// What the raster device's own files share: the framebuffer, the counter
// that moves whenever it changes, the current colours and the clip
// rectangle. Nothing outside src/platform includes it but the tests.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

namespace sagix::raster {

extern std::uint8_t fb[screen_h][screen_w];  // colour numbers 0..15
extern std::uint32_t version;                // moves on every drawing call
extern int draw_colour;
extern int fill_colour;

// The clip rectangle, both corners included, always within the screen; empty
// when l > r or t > b.
struct box {
    int l, t, r, b;
};
extern box clip;

inline std::uint8_t low4(int c) {
    return static_cast<std::uint8_t>(c & 15);
}

// The framebuffer as one run of bytes, row after row.
inline std::uint8_t* pixels() {
    return &fb[0][0];
}

inline bool in_clip(long long px, long long py) {
    return px >= clip.l && px <= clip.r && py >= clip.t && py <= clip.b;
}

inline void plot(long long x, long long y, std::uint8_t c) {
    if (in_clip(x, y)) fb[y][x] = c;
}

}  // namespace sagix::raster
