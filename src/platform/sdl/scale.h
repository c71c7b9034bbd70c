// The framebuffer's rows as 32-bit window pixels: each pixel becomes a
// scale x scale block of its colour, so the picture stays crisp at every
// integer scale. Kept apart from SDL so that the tests can check it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/graphics.h"

namespace sagix::sdl {

// 32-bit pixels, pitch bytes from one row to the next.
struct pixel_rows {
    std::uint8_t* pixels;
    int pitch, w, h;
};

// Where the picture lies in the window: its scale and its top left corner.
struct placement {
    int scale, left, top;
};

// The largest integer scale at which the picture fits w x h, at least 1, and
// the picture centred there.
inline placement place(int w, int h) {
    const int scale = std::max(1, std::min(w / screen_w, h / screen_h));
    return {scale, std::max(0, (w - screen_w * scale) / 2),
            std::max(0, (h - screen_h * scale) / 2)};
}

// Writes framebuffer row `row` of fb, in colours, at its place in out; the
// part outside out is left out.
inline void scale_row(const std::uint8_t* fb, int row, const std::uint32_t colours[16],
                      const placement& at, const pixel_rows& out) {
    const int y = at.top + row * at.scale;
    const int span = std::min(screen_w * at.scale, out.w - at.left);
    if (y >= out.h || span <= 0) return;
    const std::uint8_t* in = fb + row * screen_w;
    auto* first =
        reinterpret_cast<std::uint32_t*>(out.pixels + static_cast<long>(y) * out.pitch) + at.left;
    if (at.scale == 1) {
        for (int x = 0; x < span; ++x) first[x] = colours[in[x]];
    } else {
        int x = 0;
        for (int k = 0; x < span; ++k) {
            const std::uint32_t c = colours[in[k]];
            for (int j = 0; j < at.scale && x < span; ++j) first[x++] = c;
        }
    }
    const int rows = std::min(at.scale, out.h - y);
    for (int k = 1; k < rows; ++k)
        std::memcpy(out.pixels + static_cast<long>(y + k) * out.pitch + at.left * 4, first,
                    static_cast<std::size_t>(span) * 4);
}

}  // namespace sagix::sdl
