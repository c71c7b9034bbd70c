// Lines: the integer Bresenham line, both ends drawn, the same pixels
// whichever end it starts from, clipped to the screen before it is walked, so
// a line to (10^9, 10^9) costs no more than one across the screen. The clip
// rectangle takes the place of the screen's edges: a clipped line keeps the
// pixels it has inside.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/raster.h"

namespace sagix {

using namespace raster;

namespace {

__extension__ typedef __int128 wide;

long long floor_div(wide a, long long b) {
    wide q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return static_cast<long long>(q);
}

// The clip rectangle's range along the major (a) and the minor (b) axis.
template <bool x_major>
struct axes {
    long long a_min = x_major ? clip.l : clip.t, a_max = x_major ? clip.r : clip.b;
    long long b_min = x_major ? clip.t : clip.l, b_max = x_major ? clip.b : clip.r;
};

// Walks a line along its major axis a (a1 < a2, |db| <= da). The minor
// coordinate at step t is b1 + floor((2 t db + da) / 2 da): the integer
// Bresenham line, started directly at the first visible major position.
template <bool x_major>
void walk(long long a1, long long b1, long long a2, long long da, long long db, std::uint8_t c) {
    const axes<x_major> in;
    const long long lo = std::max(a1, in.a_min), hi = std::min(a2, in.a_max);
    if (lo > hi) return;
    const wide num = static_cast<wide>(2) * (lo - a1) * db + da;
    long long b = b1 + floor_div(num, 2 * da);
    long long rem = static_cast<long long>(num - static_cast<wide>(b - b1) * (2 * da));
    for (long long a = lo; a <= hi; ++a) {
        if (b >= in.b_min && b <= in.b_max) {
            if (x_major)
                fb[b][a] = c;
            else
                fb[a][b] = c;
        } else if ((db > 0 && b > in.b_max) || (db < 0 && b < in.b_min)) {
            return;  // moving away from the clip
        }
        rem += 2 * db;
        if (rem >= 2 * da) {
            rem -= 2 * da;
            ++b;
        } else if (rem < 0) {
            rem += 2 * da;
            --b;
        }
    }
}

// Lines and circles that lie wholly on the screen are most of what the plot
// draws, so they take paths that write pixels without a test. They give the
// pixels of walk and of the midpoint loop exactly.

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
constexpr reciprocals recip = make_reciprocals();

// A line wholly on the screen takes a faster walk than walk. walk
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

slope slope_of(int da, int db) {
    const bool falls = db < 0;
    const std::uint64_t mag = static_cast<std::uint64_t>(falls ? -db : db) * recip.of[falls][da];
    // A diagonal steps on every pixel: the largest 32-bit step carries each
    // time as well.
    return {static_cast<std::uint32_t>(std::min<std::uint64_t>(mag, 0xFFFFFFFFu)),
            falls ? 0x7FFFFFFFu : 0x80000000u};
}

// count pixels from the framebuffer offset off, each step_a on from the last
// and step_b more where the fraction carries. Every one lies on the screen.
void run(int off, std::uint32_t frac, std::uint32_t step, int step_a, int step_b, int count,
         std::uint8_t c) {
    std::uint8_t* const px = pixels();
#pragma GCC unroll 4
    for (int k = 0; k < count; ++k) {
        px[off] = c;
        const std::uint32_t next = frac + step;
        off += next < frac ? step_a + step_b : step_a;
        frac = next;
    }
}

// A line whose ends both lie on the screen, so every pixel does. One loop
// serves all eight directions, chosen by selects rather than branches.
void walk_inside(int x1, int y1, int x2, int y2, std::uint8_t c) {
    const int dx = x2 - x1, dy = y2 - y1;
    const bool x_major = std::abs(dx) >= std::abs(dy);
    const int major = x_major ? dx : dy, minor = x_major ? dy : dx;
    const bool back = major < 0;  // walk from the far end, as walk does
    const int da = back ? -major : major, db = back ? -minor : minor;
    const int unit_b = x_major ? screen_w : 1;
    const slope s = slope_of(da, db);
    run((back ? y2 : y1) * screen_w + (back ? x2 : x1), s.frac0, s.step, x_major ? 1 : screen_w,
        db < 0 ? -unit_b : unit_b, da + 1, c);
}

// Any line, clipped as it is walked. Kept out of line so that
// the common case above does not pay for its registers.
[[gnu::noinline]] void line_clipped(int x1, int y1, int x2, int y2, std::uint8_t c) {
    long long ax = x1, ay = y1, bx = x2, by = y2;
    if (std::llabs(bx - ax) >= std::llabs(by - ay)) {
        if (bx < ax) std::swap(ax, bx), std::swap(ay, by);
        if (ax == bx) return plot(ax, ay, c);
        if (ay == by && ay >= clip.t && ay <= clip.b) {
            const long long lo = std::max<long long>(ax, clip.l);
            const long long hi = std::min<long long>(bx, clip.r);
            if (lo <= hi) std::memset(&fb[ay][lo], c, hi - lo + 1);
            return;
        }
        walk<true>(ax, ay, bx, bx - ax, by - ay, c);
    } else {
        if (by < ay) std::swap(ax, bx), std::swap(ay, by);
        walk<false>(ay, ax, by, by - ay, bx - ax, c);
    }
}

}  // namespace

void line(int x1, int y1, int x2, int y2) {
    const std::uint8_t c = low4(draw_colour);
    if (hook) hook->line(x1, y1, x2, y2, c, clip_now());
    touch(std::min(y1, y2), std::max(y1, y2));
    if (in_clip(x1, y1) && in_clip(x2, y2) && y1 != y2)
        walk_inside(x1, y1, x2, y2, c);
    else
        line_clipped(x1, y1, x2, y2, c);
}

void rectangle(int l, int t, int r, int b) {
    line(l, t, r, t);
    line(r, t, r, b);
    line(l, b, r, b);
    line(l, t, l, b);
}

}  // namespace sagix
