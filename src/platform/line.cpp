// Lines: the integer Bresenham line, both ends drawn, the same pixels
// whichever end it starts from, clipped to the screen before it is walked, so
// a line to (10^9, 10^9) costs no more than one across the screen. The clip
// rectangle takes the place of the screen's edges: a clipped line keeps the
// pixels it has inside.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/line_inside.h"
#include "platform/raster.h"

namespace sagix {

using namespace raster;

namespace {

__extension__ typedef __int128 wide;

template <class T>
T ceil_div(T a, T b) {
    return -floor_div(-a, b);
}

// The clip rectangle's range along the major (a) and the minor (b) axis.
template <bool x_major>
struct axes {
    long long a_min = x_major ? clip.l : clip.t, a_max = x_major ? clip.r : clip.b;
    long long b_min = x_major ? clip.t : clip.l, b_max = x_major ? clip.b : clip.r;
};

// The part of a walk that lies in the clip: its first and last steps, the
// minor offset at the first and the remainder of its numerator.
struct visible {
    long long lo, hi, b, rem;
};

// Steps lo..hi narrowed to those whose minor offset floor((2 t db + da) /
// 2 da) lies in m_lo..m_hi; T holds 2 da (|m| + 1) and 2 |db| hi.
template <class T>
visible narrow(T lo, T hi, T da, T db, T m_lo, T m_hi) {
    const T two_da = 2 * da, two_db = 2 * db;
    const T low = two_da * m_lo - da, high = two_da * (m_hi + 1) - da - 1;
    if (db > 0) {
        lo = std::max(lo, ceil_div(low, two_db));
        hi = std::min(hi, floor_div(high, two_db));
    } else if (db < 0) {
        lo = std::max(lo, ceil_div(high, two_db));
        hi = std::min(hi, floor_div(low, two_db));
    } else if (m_lo > 0 || m_hi < 0) {
        return {0, -1, 0, 0};
    }
    if (lo > hi) return {0, -1, 0, 0};
    const T num = two_db * lo + da, b = floor_div(num, two_da);
    return {static_cast<long long>(lo), static_cast<long long>(hi), static_cast<long long>(b),
            static_cast<long long>(num - b * two_da)};
}

// Walks a line along its major axis a (a1 < a2, |db| <= da). The minor
// coordinate at step t is b1 + floor((2 t db + da) / 2 da): the integer
// Bresenham line. It moves one way only, so the steps whose pixels lie in
// the clip form one range, solved for once; only that range is walked, with
// no test per pixel. The walk keeps q = the numerator's remainder, mirrored
// for a falling line, so that either way a minor step is q passing 2 da.
template <bool x_major>
void walk(long long a1, long long b1, long long a2, long long da, long long db, std::uint8_t c) {
    const axes<x_major> in;
    const long long lo = std::max(a1, in.a_min) - a1, hi = std::min(a2, in.a_max) - a1;
    const long long m_lo = in.b_min - b1, m_hi = in.b_max - b1;
    // Most lines are short enough for 64-bit sums.
    constexpr long long small = 1LL << 30;
    const visible v = da < small && std::llabs(m_lo) < small && std::llabs(m_hi) < small
                          ? narrow<long long>(lo, hi, da, db, m_lo, m_hi)
                          : narrow<wide>(lo, hi, da, db, m_lo, m_hi);
    if (v.lo > v.hi) return;
    const long long wrap = 2 * da, climb = 2 * std::llabs(db);
    long long q = db < 0 ? wrap - 1 - v.rem : v.rem;
    const long long step_a = x_major ? 1 : screen_w, unit_b = x_major ? screen_w : 1;
    const long long step_ab = step_a + (db < 0 ? -unit_b : unit_b);
    const long long a = a1 + v.lo, b = b1 + v.b;
    const long long off = x_major ? b * screen_w + a : a * screen_w + b;
    const long long count = v.hi - v.lo + 1;
    // The fixed-point walk of line_inside, where its sums are close enough:
    // the fraction q / 2 da and the step |db| / da, each rounded up, are off
    // by less than a unit of 2^-32, so after count steps the sum is off by
    // less than count + 1 units, below the 2^32 / 2 da by which an exact
    // fraction short of a carry falls short of it. A diagonal carries on
    // every step, which no 32-bit step does from a fraction of 0.
    if (climb < wrap && (count + 1) * wrap < (1LL << 32)) {
        const auto w = static_cast<std::uint64_t>(wrap);
        const slope s{
            static_cast<std::uint32_t>(((static_cast<std::uint64_t>(climb) << 32) + w - 1) / w),
            static_cast<std::uint32_t>(((static_cast<std::uint64_t>(q) << 32) + w - 1) / w)};
        if (x_major)
            run_across(pixels() + off, s, db < 0 ? -screen_w : screen_w, static_cast<int>(count),
                       c);
        else
            run_down(static_cast<std::uint32_t>(off), s, db < 0, static_cast<int>(count), c);
        return;
    }
    std::uint8_t* p = pixels() + off;
    for (long long k = v.hi - v.lo; k >= 0; --k) {
        *p = c;
        q += climb;
        const bool carry = q >= wrap;
        q -= carry ? wrap : 0;
        p += carry ? step_ab : step_a;
    }
}

}  // namespace

// Any line, cut to its part in the clip. Kept out of line so that
// the common case above does not pay for its registers.
[[gnu::noinline]] void raster::line_clipped(int x1, int y1, int x2, int y2, std::uint8_t c) {
    // A line lies within the box of its ends.
    if (std::max(x1, x2) < clip.l || std::min(x1, x2) > clip.r || std::max(y1, y2) < clip.t ||
        std::min(y1, y2) > clip.b)
        return;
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

void line(int x1, int y1, int x2, int y2) {
    const std::uint8_t c = low4(draw_colour);
    if (hook) hook->line(x1, y1, x2, y2, c, clip_now());
    touch(std::min(y1, y2), std::max(y1, y2));
    if (in_clip(x1, y1) && in_clip(x2, y2) && y1 != y2)
        line_inside(x1, y1, x2, y2, c);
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
