// Circles: the integer midpoint circle with eight-way symmetry, clipped per
// point; a large circle visits only the steps that can reach the clip
// rectangle.
#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/raster.h"

namespace sagix {

using namespace raster;

namespace {

// The octant point of the midpoint circle at column t: the y with
// y*y - y < R <= y*y + y for R = r*r - t*t.
long long circle_y(long long r, long long t) {
    const long long big_r = r * r - t * t;
    auto y = static_cast<long long>(std::sqrt(static_cast<long double>(big_r)) + 0.5L);
    while (y * y + y < big_r) ++y;
    while (y > 0 && y * y - y >= big_r) --y;
    return y;
}

// Calls point(t, y) for every step of the midpoint circle of radius r: the
// octant from the top of the circle down to its diagonal.
template <class Point>
void midpoint_steps(long long r, Point point) {
    long long t = 0, oy = r, d = 1 - r;
    while (t <= oy) {
        point(t, oy);
        if (d < 0) {
            d += 2 * t + 3;
        } else {
            d += 2 * (t - oy) + 5;
            --oy;
        }
        ++t;
    }
}

// The eight octant points of a step, each tested against the clip: a point
// is inside when its distances from the clip's left and top edges, taken
// unsigned, are at most the clip's width and height.
struct clipped_points {
    std::uint8_t c;
    long long cx, cy;
    unsigned long long w = static_cast<unsigned long long>(clip.r - clip.l);
    unsigned long long h = static_cast<unsigned long long>(clip.b - clip.t);

    void put(long long x, long long y) const {
        if (static_cast<unsigned long long>(x - clip.l) <= w &&
            static_cast<unsigned long long>(y - clip.t) <= h)
            fb[y][x] = c;
    }
    void operator()(long long t, long long y) const {
        put(cx + t, cy + y), put(cx - t, cy + y), put(cx + t, cy - y), put(cx - t, cy - y);
        put(cx + y, cy + t), put(cx - y, cy + t), put(cx + y, cy - t), put(cx - y, cy - t);
    }
};

}  // namespace

void raster::circle_inside(int cx, int cy, int r, std::uint8_t c) {
    std::uint8_t* const centre = pixels() + cy * screen_w + cx;
    midpoint_steps(r, [&](long long t, long long oy) {
        const long long rt = t * screen_w, ry = oy * screen_w;
        centre[ry + t] = c;
        centre[ry - t] = c;
        centre[-ry + t] = c;
        centre[-ry - t] = c;
        centre[rt + oy] = c;
        centre[rt - oy] = c;
        centre[-rt + oy] = c;
        centre[-rt - oy] = c;
    });
}

ring raster::last_ring;

// The ring of a new radius. Points that two octants share are kept once;
// within one circle the colour is the same, so the pixels are.
const ring& raster::new_ring(int r) {
    ring& g = last_ring;
    g.radius = r;
    g.count = 0;
    midpoint_steps(r, [&](long long t, long long oy) {
        const int a = static_cast<int>(t), b = static_cast<int>(oy);
        const int points[8] = {b * screen_w + a,  b * screen_w - a, -b * screen_w + a,
                               -b * screen_w - a, a * screen_w + b, a * screen_w - b,
                               -a * screen_w + b, -a * screen_w - b};
        // At t = 0 points 1, 3, 6 and 7 repeat 0, 2, 4 and 5; at t = oy the
        // last four repeat the first four.
        for (int k = 0; k < 8; ++k) {
            if (t == 0 && (k == 1 || k == 3 || k == 6 || k == 7)) continue;
            if (t == oy && k >= 4) continue;
            g.off[g.count++] = points[k];
        }
    });
    return g;
}

void raster::circle_clipped(long long cx, long long cy, long long r, std::uint8_t c) {
    if (clip.l > clip.r || clip.t > clip.b) return;
    const clipped_points points{c, cx, cy};
    if (r <= 1024) return midpoint_steps(r, points);
    // A large circle crosses the clip on few columns and rows: visit only the
    // octant steps whose points can land there.
    const long long ranges[4][2] = {{clip.l - cx, clip.r - cx},
                                    {cx - clip.r, cx - clip.l},
                                    {clip.t - cy, clip.b - cy},
                                    {cy - clip.b, cy - clip.t}};
    for (const auto& range : ranges) {
        const long long lo = std::max(range[0], 0LL), hi = std::min(range[1], r);
        for (long long t = lo; t <= hi; ++t) {
            const long long oy = circle_y(r, t);
            if (t > oy) break;
            points(t, oy);
        }
    }
}

void circle(int x, int y, int radius) {
    const std::uint8_t c = low4(draw_colour);
    if (hook) hook->circle(x, y, radius, c, clip_now());
    if (radius < 0) return;
    const long long cx = x, cy = y, r = radius;
    if (cx + r < clip.l || cx - r > clip.r || cy + r < clip.t || cy - r > clip.b) return;
    touch(cy - r, cy + r);
    if (cx - r >= clip.l && cx + r <= clip.r && cy - r >= clip.t && cy + r <= clip.b)
        return circle_inside(x, y, radius, c);
    circle_clipped(cx, cy, r, c);
}

}  // namespace sagix
