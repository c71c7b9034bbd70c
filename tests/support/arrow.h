// Shared by the tests of drawn records: an arrow drawn directly with the device's
// primitives, from end points worked out by hand.
#pragma once

#include "platform/graphics.h"

namespace sagix::test {

struct arrow_points {
    int sx, sy;          // the start
    int tx, ty;          // the tip
    int ax, ay, bx, by;  // the far ends of the two head strokes
};

// The start circle of radius r (none when r < 0), the shaft from the start to
// the tip and the head strokes from the tip, all in colour.
inline void draw_arrow(int colour, int r, const arrow_points& p) {
    setcolor(colour);
    if (r >= 0) circle(p.sx, p.sy, r);
    line(p.sx, p.sy, p.tx, p.ty);
    line(p.tx, p.ty, p.ax, p.ay);
    line(p.tx, p.ty, p.bx, p.by);
}

}  // namespace sagix::test
