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
void ring_inside(int cx, int cy, int r, std::uint8_t c);  // faster for a radius used again
void circle_clipped(long long cx, long long cy, long long r, std::uint8_t c);

}  // namespace sagix::raster
