// The walk of a line that lies wholly inside the clip, with no test per
// pixel: inline, so that the arrow, which draws three such lines at once,
// does not pay a call for each. Nothing outside the device's own files
// includes it but the tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/graphics.h"
#include "platform/raster.h"

namespace sagix::raster {

// Lines that lie wholly on the screen are most of what the plot
// draws, so they take paths that write pixels without a test. They give the
// pixels of walk in line.cpp exactly.

// ceil(2^32 / d) (row 0) and floor(2^32 / d) (row 1) for the major lengths
// of a line on the screen; 0 for d = 0.
struct reciprocals {
    std::uint64_t of[2][screen_w];
};
constexpr reciprocals make_reciprocals() {
    reciprocals r{};
    for (std::uint64_t d = 1; d < screen_w; ++d) {
        r.of[0][d] = ((std::uint64_t{1} << 32) + d - 1) / d;
        r.of[1][d] = (std::uint64_t{1} << 32) / d;
    }
    return r;
}
inline constexpr reciprocals recip = make_reciprocals();

// A line wholly on the screen takes a faster walk than walk. Walk
// takes the minor coordinate b1 + floor((2 t db + da) / 2 da) at major step
// t; here its fraction is a 32-bit fixed-point sum whose carry makes the
// minor step. The step, |db| * 2^32 / da, is rounded towards the exact one
// through the reciprocal table: after t steps the sum is off by at most
// t |db| < 640^2 units of 2^-32, less than the 2^32 / 2 da by which the exact
// value can fall short of an integer, so every floor is the one walk finds.
// A falling line runs the complement of the fraction, whose borrow becomes
// the carry.
struct slope {
    std::uint32_t step;   // fraction added at each major step
    std::uint32_t frac0;  // fraction at step 0
};

inline slope slope_of(int da, int db) {
    const bool falls = db < 0;
    const std::uint64_t mag = static_cast<std::uint64_t>(falls ? -db : db) * recip.of[falls][da];
    // A diagonal steps on every pixel: the largest 32-bit step carries each
    // time as well.
    return {static_cast<std::uint32_t>(std::min<std::uint64_t>(mag, 0xFFFFFFFFu)),
            falls ? 0x7FFFFFFFu : 0x80000000u};
}

// A line mostly across: count pixels from p, each one column on from the
// last and a row more, step_b, where the fraction carries.
inline void run_across(std::uint8_t* p, slope s, std::ptrdiff_t step_b, int count, std::uint8_t c) {
    std::uint32_t frac = s.frac0;
#pragma GCC unroll 4
    for (int k = 0; k < count; ++k) {
        *p = c;
        const std::uint32_t next = frac + s.step;
        p += next < frac ? 1 + step_b : 1;
        frac = next;
    }
}

// A line mostly down: each pixel a row below the last, and a column aside
// where the fraction carries. The fraction rides below the offset in one
// 64-bit sum, so that its carry moves the offset by the column itself; a
// line falling to the left keeps the complement of the fraction, whose
// borrow moves it back.
inline void run_down(std::uint32_t off, slope s, bool left, int count, std::uint8_t c) {
    std::uint8_t* const px = pixels();
    constexpr std::uint64_t row = std::uint64_t{screen_w} << 32;
    std::uint64_t sum = std::uint64_t{off} << 32 | (left ? ~s.frac0 : s.frac0);
    const std::uint64_t step = left ? row - s.step : row + s.step;
#pragma GCC unroll 4
    for (int k = 0; k < count; ++k) {
        px[sum >> 32] = c;
        sum += step;
    }
}

// a / b rounded down, for the walk's minor offsets and its clipping alike.
template <class T>
constexpr T floor_div(T a, T b) {
    T q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// A line from (0, 0) to (dx, dy) as the walk takes it: along its major axis,
// from the end with the smaller major coordinate (back: the second end), da
// steps long, db the minor offset over them.
struct line_axes {
    bool x_major, back;
    int da, db;
};
constexpr line_axes axes_of(int dx, int dy) {
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const int major = x_major ? dx : dy, minor = x_major ? dy : dx;
    const bool back = major < 0;
    return {x_major, back, back ? -major : major, back ? -minor : minor};
}

// A short line, as a plot's arrow heads and many of its shafts are, takes
// its pixels from a table of their offsets from the first end: the same
// short_count stores whatever its length, a line of fewer pixels repeating
// its last offset, which stores the same colour on the same pixel again.
// The table is made from walk's closed form: at major step t from the end
// with the smaller major coordinate, the minor offset floor((2 t db + da) /
// 2 da). It holds dx and dy from -8 to 7, so that one test of both biased
// deltas together tells whether a line is in it.
constexpr int short_bias = 8;
constexpr int short_side = 2 * short_bias;  // a power of two
constexpr int short_count = short_bias + 1;
struct short_lines {
    std::int16_t off[short_side][short_side][short_count];  // [dy + bias][dx + bias]
};
constexpr short_lines make_short_lines() {
    short_lines t{};
    for (int dy = -short_bias; dy < short_bias; ++dy)
        for (int dx = -short_bias; dx < short_bias; ++dx) {
            const line_axes l = axes_of(dx, dy);
            const int a0 = l.back ? -l.da : 0, b0 = l.back ? -l.db : 0;  // the walk's first end
            std::int16_t* const out = t.off[dy + short_bias][dx + short_bias];
            for (int k = 0; k < short_count; ++k) {
                const int step = k < l.da ? k : l.da;
                const int a = a0 + step,
                          b = b0 + (l.da ? floor_div(2 * step * l.db + l.da, 2 * l.da) : 0);
                out[k] = static_cast<std::int16_t>(l.x_major ? b * screen_w + a : a * screen_w + b);
            }
        }
    return t;
}
inline constexpr short_lines short_table = make_short_lines();

// A line whose ends both lie on the screen, so every pixel does. It is
// walked from the end with the smaller major coordinate, as walk does.
[[gnu::always_inline]] inline void line_inside(int x1, int y1, int x2, int y2, std::uint8_t c) {
    const int dx = x2 - x1, dy = y2 - y1;
    const unsigned ix = static_cast<unsigned>(dx + short_bias);
    const unsigned iy = static_cast<unsigned>(dy + short_bias);
    if ((ix | iy) < short_side) {
        std::uint8_t* const p = pixels() + y1 * screen_w + x1;
        const std::int16_t* const off = short_table.off[iy][ix];
#pragma GCC unroll 9
        for (int k = 0; k < short_count; ++k) p[off[k]] = c;
        return;
    }
    const line_axes l = axes_of(dx, dy);
    const slope s = slope_of(l.da, l.db);
    const int off = (l.back ? y2 : y1) * screen_w + (l.back ? x2 : x1);
    if (l.x_major)
        run_across(pixels() + off, s, l.db < 0 ? -screen_w : screen_w, l.da + 1, c);
    else
        run_down(static_cast<std::uint32_t>(off), s, l.db < 0, l.da + 1, c);
}

}  // namespace sagix::raster
