// Arrows as one figure. Most of a plot's arrows lie wholly inside the clip
// rectangle or wholly outside it, so the figure's box is tested once:
// inside, its circle and lines are drawn with no test per piece or per
// pixel; outside, nothing is drawn; across an edge, each piece is tested on
// its own. Every arrow a listener hears is drawn by circle and line.
#include <algorithm>

#include "platform/graphics.h"
#include "platform/line_inside.h"
#include "platform/raster.h"

namespace sagix {

using namespace raster;

namespace {

void each_call(const arrow_ends& e) {
    begin_figure();
    if (e.circle) circle(e.sx, e.sy, e.radius);
    line(e.sx, e.sy, e.tx, e.ty);
    line(e.tx, e.ty, e.ax, e.ay);
    line(e.tx, e.ty, e.bx, e.by);
    end_figure();
}

struct extent {
    long long l, t, r, b;
    bool misses_clip() const { return r < clip.l || l > clip.r || b < clip.t || t > clip.b; }
    bool inside_clip() const { return l >= clip.l && r <= clip.r && t >= clip.t && b <= clip.b; }
};

// A piece across an edge of the clip.
void line_cut(int x1, int y1, int x2, int y2, std::uint8_t c) {
    if (in_clip(x1, y1) && in_clip(x2, y2))
        line_inside(x1, y1, x2, y2, c);
    else
        line_clipped(x1, y1, x2, y2, c);
}

}  // namespace

void arrow(const arrow_ends& e) {
    if (hook) return each_call(e);
    // A circle of negative radius draws nothing.
    const bool ring = e.circle && e.radius >= 0;
    const long long r = ring ? e.radius : 0;
    const extent round{e.sx - r, e.sy - r, e.sx + r, e.sy + r};
    const extent all{std::min({round.l, 0LL + e.tx, 0LL + e.ax, 0LL + e.bx}),
                     std::min({round.t, 0LL + e.ty, 0LL + e.ay, 0LL + e.by}),
                     std::max({round.r, 0LL + e.tx, 0LL + e.ax, 0LL + e.bx}),
                     std::max({round.b, 0LL + e.ty, 0LL + e.ay, 0LL + e.by})};
    if (all.misses_clip()) return;
    touch(all.t, all.b);
    const std::uint8_t c = low4(draw_colour);
    if (all.inside_clip()) {
        if (ring) ring_inside(e.sx, e.sy, e.radius, c);
        line_inside(e.sx, e.sy, e.tx, e.ty, c);
        line_inside(e.tx, e.ty, e.ax, e.ay, c);
        line_inside(e.tx, e.ty, e.bx, e.by, c);
        return;
    }
    if (ring && !round.misses_clip()) {
        if (round.inside_clip())
            ring_inside(e.sx, e.sy, e.radius, c);
        else
            circle_clipped(e.sx, e.sy, r, c);
    }
    line_cut(e.sx, e.sy, e.tx, e.ty, c);
    line_cut(e.tx, e.ty, e.ax, e.ay, c);
    line_cut(e.tx, e.ty, e.bx, e.by, c);
}

}  // namespace sagix
