// What the raster device's own files share: the framebuffer, the counter
// that moves whenever it changes and the rows that did, the current colours
// and the clip rectangle. Nothing outside src/platform includes it but the tests.
#pragma once

#include <cstdint>

#include "platform/draw_hook.h"
#include "platform/graphics.h"

namespace sagix::raster {

extern std::uint8_t fb[screen_h][screen_w];  // colour numbers 0..15
extern std::uint32_t version;                // moves on every drawing call
extern bool changed[screen_h];               // rows drawn on since the backend took them
extern bool all_changed;                     // and every row is among them
extern int draw_colour;
extern int fill_colour;

// The clip rectangle, both corners included, always within the screen; empty
// when l > r or t > b.
struct box {
    int l, t, r, b;
};
extern box clip;

extern draw_hook* hook;  // told of every drawing call while set

inline clip_rect clip_now() {
    return {clip.l, clip.t, clip.r, clip.b};
}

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

// Every drawing call says which rows it may write before it writes them:
// rows top..bottom, as far as they lie inside the clip. A repaint starts by
// covering every row, so marking stops costing anything after that.
inline void touch(long long top, long long bottom) {
    ++version;
    if (all_changed) return;
    if (top < clip.t) top = clip.t;
    if (bottom > clip.b) bottom = clip.b;
    if (top == 0 && bottom == screen_h - 1) all_changed = true;
    for (long long row = top; row <= bottom; ++row) changed[row] = true;
}

inline void plot(long long x, long long y, std::uint8_t c) {
    if (in_clip(x, y)) fb[y][x] = c;
}

// Lines and circles drawn without marking rows (the caller has marked
// them): those known to lie wholly inside the clip, without a test per
// pixel, and any others, clipped. line_inside is in line_inside.h.
void line_clipped(int x1, int y1, int x2, int y2, std::uint8_t c);
void circle_inside(int cx, int cy, int r, std::uint8_t c);
void circle_clipped(long long cx, long long cy, long long r, std::uint8_t c);

// The pixels of a circle of the last radius an arrow drew, as offsets from
// the centre: a plot's arrows share one radius, so an arrow's circle is
// drawn from them inline, and only a new radius is worked out in circle.cpp.
struct ring {
    int radius = -1;
    int count = 0;
    int off[8 * (screen_h / 2 + 2)];  // a circle inside the screen has r < 240
};
extern ring last_ring;
const ring& new_ring(int r);

inline void ring_inside(int cx, int cy, int r, std::uint8_t c) {
    std::uint8_t* const centre = pixels() + cy * screen_w + cx;
    const ring& g = last_ring.radius == r ? last_ring : new_ring(r);
    // Read once: a store of a byte may alias the ring, and the loop would
    // read its count again at every pixel.
    const int count = g.count;
    const int* const off = g.off;
#pragma GCC unroll 4
    for (int k = 0; k < count; ++k) centre[off[k]] = c;
}

}  // namespace sagix::raster
