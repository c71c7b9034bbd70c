// The framebuffer's rows as 32-bit window pixels: each pixel becomes a
// scale x scale block of its colour, so the picture stays crisp at every
// integer scale. Kept apart from SDL so that the tests can check it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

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
// part outside out is left out. The row is scaled once into a buffer that
// stays in the cache, two framebuffer pixels at a time through a table of
// every pair of colours already widened, then copied to each row of its
// block: whole-line copies reach the window's memory faster than scattered
// stores.
struct row_scaler {
    placement at;
    std::vector<std::uint32_t> pairs;  // 256 pairs (low nibble first), 2 * scale pixels each
    std::vector<std::uint32_t> wide;   // one scaled row

    row_scaler(const std::uint32_t colours[16], placement place)
        : at(place),
          pairs(256 * 2 * std::size_t(place.scale)),
          wide(std::size_t(screen_w) * place.scale) {
        for (int pair = 0; pair < 256; ++pair) {
            std::uint32_t* run = &pairs[std::size_t(pair) * 2 * at.scale];
            std::fill_n(run, at.scale, colours[pair & 15]);
            std::fill_n(run + at.scale, at.scale, colours[pair >> 4]);
        }
    }

    // The copy of a pair's run has a size known at compile time for the
    // usual scales, so it becomes a few plain moves.
    template <int scale>
    void widen(const std::uint8_t* in) {
        constexpr std::size_t run = 2 * scale;
        const std::uint32_t* from = pairs.data();
        std::uint32_t* to = wide.data();
        for (int k = 0; k < screen_w; k += 2, to += run)
            std::memcpy(to, from + pair_of(in + k) * run, run * 4);
    }

    void widen_any(const std::uint8_t* in) {
        const std::size_t run = 2 * std::size_t(at.scale);
        std::uint32_t* to = wide.data();
        for (int k = 0; k < screen_w; k += 2, to += run)
            std::copy_n(&pairs[pair_of(in + k) * run], run, to);
    }

    static std::size_t pair_of(const std::uint8_t* two) {
        return (two[0] & 15u) | (two[1] & 15u) << 4;
    }

    void scale_row(const std::uint8_t* fb, int row, const pixel_rows& out) {
        const int y = at.top + row * at.scale;
        const int span = std::min(screen_w * at.scale, out.w - at.left);
        if (y >= out.h || span <= 0) return;
        const std::uint8_t* in = fb + row * screen_w;
        switch (at.scale) {
            case 1:
                widen<1>(in);
                break;
            case 2:
                widen<2>(in);
                break;
            case 3:
                widen<3>(in);
                break;
            case 4:
                widen<4>(in);
                break;
            default:
                widen_any(in);
        }
        const int rows = std::min(at.scale, out.h - y);
        for (int k = 0; k < rows; ++k)
            std::memcpy(out.pixels + static_cast<long>(y + k) * out.pitch + at.left * 4,
                        wide.data(), static_cast<std::size_t>(span) * 4);
    }
};

}  // namespace sagix::sdl
