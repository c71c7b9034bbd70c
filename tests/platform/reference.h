// Plain references for the device's lines and circles: the textbook
// algorithms, one pixel at a time, each pixel tested against the clip
// rectangle on its own. The device's fast paths must give exactly these
// pixels.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/graphics.h"
#include "support/screen.h"

namespace sagix::test {

// A picture being drawn by a reference: lit pixels are colour 15.
struct canvas {
    rect clip = whole_screen;
    pixels px = pixels(screen_w * screen_h, 0);

    void put(long long x, long long y) {
        if (x >= clip.l && x <= clip.r && y >= clip.t && y <= clip.b) px[y * screen_w + x] = 15;
    }
};

// Bresenham's line with its integer decision variable, walked from the end
// with the smaller major coordinate. A tie, the true line passing exactly
// half-way between two pixels, goes to the larger minor coordinate, so the
// line is the same drawn from either end.
inline void reference_line(canvas& c, long long x1, long long y1, long long x2, long long y2) {
    const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
    long long a1 = steep ? y1 : x1, b1 = steep ? x1 : y1;
    long long a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
    if (a1 > a2) std::swap(a1, a2), std::swap(b1, b2);
    const long long da = a2 - a1, db = std::llabs(b2 - b1), step = b2 >= b1 ? 1 : -1;
    long long d = 2 * db - da;  // sign of the true line against the next midpoint
    long long b = b1;
    for (long long a = a1; a <= a2; ++a) {
        if (steep)
            c.put(b, a);
        else
            c.put(a, b);
        if (d > 0 || (d == 0 && step > 0)) {
            b += step;
            d -= 2 * da;
        }
        d += 2 * db;
    }
}

// The same line in closed form, for ends too far apart to walk: on each
// major coordinate a the minor one is b1 + floor((2 (a - a1) db + da) /
// 2 da), counted from the end with the smaller major coordinate; only the
// major coordinates of the clip are visited.
inline void reference_far_line(canvas& c, long long x1, long long y1, long long x2, long long y2) {
    __extension__ typedef __int128 wide;
    const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
    long long a1 = steep ? y1 : x1, b1 = steep ? x1 : y1;
    long long a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
    if (a1 > a2) std::swap(a1, a2), std::swap(b1, b2);
    const long long da = a2 - a1, db = b2 - b1;
    const long long lo = std::max<long long>(a1, steep ? c.clip.t : c.clip.l);
    const long long hi = std::min<long long>(a2, steep ? c.clip.b : c.clip.r);
    for (long long a = lo; a <= hi; ++a) {
        long long b = b1;
        if (da > 0) {
            const wide num = static_cast<wide>(2) * (a - a1) * db + da,
                       den = static_cast<wide>(2) * da;
            wide q = num / den;
            if (num % den != 0 && num < 0) --q;
            b += static_cast<long long>(q);
        }
        if (steep)
            c.put(b, a);
        else
            c.put(a, b);
    }
}

// The midpoint circle: from the top of the circle to its diagonal, the next
// column keeps its row while the midpoint below the row lies inside the true
// circle, tested exactly as 4 ((x+1)^2 + (y-1/2)^2 - r^2) < 0; every point
// is mirrored into the eight octants.
inline void reference_circle(canvas& c, long long cx, long long cy, long long r) {
    for (long long x = 0, y = r; x <= y; ++x) {
        c.put(cx + x, cy + y), c.put(cx - x, cy + y), c.put(cx + x, cy - y), c.put(cx - x, cy - y);
        c.put(cx + y, cy + x), c.put(cx - y, cy + x), c.put(cx + y, cy - x), c.put(cx - y, cy - x);
        if (4 * (x + 1) * (x + 1) + (2 * y - 1) * (2 * y - 1) - 4 * r * r >= 0) --y;
    }
}

}  // namespace sagix::test
