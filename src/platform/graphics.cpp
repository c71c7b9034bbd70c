// The raster device: its state, bars, text, pixels and image blocks. Lines
// are in line.cpp and circles in circle.cpp. Each primitive clips once on
// entry and then walks raw rows.
#include "platform/graphics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/font.h"
#include "platform/raster.h"

namespace sagix {

namespace raster {

std::uint8_t fb[screen_h][screen_w];
std::uint32_t version;
bool changed[screen_h];
bool all_changed;
int draw_colour = 15;
int fill_colour = 15;
box clip = {0, 0, screen_w - 1, screen_h - 1};
draw_hook* hook;

}  // namespace raster

using namespace raster;

namespace {

// The driver and mode the device runs in: 640 x 480 in 16 colours.
constexpr int vga = 9;
constexpr int vga_high = 2;

int result = no_session;

show_box shown_now = {0, 0, screen_w - 1, screen_h - 1};

void show_in_clip() {
    constexpr double all = std::numeric_limits<double>::infinity();
    shown_now = hook ? show_box{-all, -all, all, all}
                     : show_box{static_cast<double>(clip.l), static_cast<double>(clip.t),
                                static_cast<double>(clip.r), static_cast<double>(clip.b)};
}

// For each glyph row byte, the eight pixels it sets as byte lanes of a word
// in memory order, so a character wholly on the screen takes one masked
// store per row.
constexpr std::array<std::uint64_t, 256> make_glyph_masks() {
    std::array<std::uint64_t, 256> masks{};
    for (unsigned bits = 0; bits < 256; ++bits)
        for (int col = 0; col < 8; ++col)
            if (bits & (0x80u >> col)) {
                const int lane = std::endian::native == std::endian::little ? col : 7 - col;
                masks[bits] |= 0xFFULL << (8 * lane);
            }
    return masks;
}
constexpr std::array<std::uint64_t, 256> glyph_masks = make_glyph_masks();

}  // namespace

const show_box& shown = shown_now;

void initgraph(int* gdriver, int* gmode, const char*) {
    if (gdriver && *gdriver == not_detected) {
        result = not_detected;
        return;
    }
    clear_device();
    result = 0;
    if (gdriver) *gdriver = vga;
    if (gmode) *gmode = vga_high;
}

int graphresult() {
    return result;
}

void closegraph() {
    result = no_session;
}

void setcolor(int c) {
    draw_colour = c;
}
void setfillstyle(int, int c) {
    fill_colour = c;
}

void set_draw_hook(draw_hook* h) {
    hook = h;
    show_in_clip();
}

void begin_figure() {
    if (hook) hook->figure(true);
}

void end_figure() {
    if (hook) hook->figure(false);
}

void set_clip(int l, int t, int r, int b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    clip = {std::max(l, 0), std::max(t, 0), std::min(r, screen_w - 1), std::min(b, screen_h - 1)};
    show_in_clip();
}

void clip_to_screen() {
    clip = {0, 0, screen_w - 1, screen_h - 1};
    show_in_clip();
}

void bar(int l, int t, int r, int b) {
    if (hook) hook->bar(l, t, r, b, low4(fill_colour), clip_now());
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    l = std::max(l, clip.l);
    t = std::max(t, clip.t);
    r = std::min(r, clip.r);
    b = std::min(b, clip.b);
    if (l > r || t > b) return;  // wholly outside the clip
    touch(t, b);
    for (int row = t; row <= b; ++row) std::memset(&fb[row][l], low4(fill_colour), r - l + 1);
}

void outtextxy(int x, int y, const char* s) {
    if (hook) hook->text(x, y, s, low4(draw_colour), clip_now());
    const std::uint8_t c = low4(draw_colour);
    const std::uint64_t solid = 0x0101010101010101ULL * c;
    const bool rows_inside = y >= clip.t && y <= clip.b - 7;
    touch(y, y + 7LL);
    for (long long cx = x; *s; ++s, cx += 8) {
        if (cx > clip.r) break;
        if (cx + 7 < clip.l) continue;
        const unsigned char* glyph = font8x8[static_cast<unsigned char>(*s)];
        if (rows_inside && cx >= clip.l && cx + 7 <= clip.r) {
            for (int row = 0; row < 8; ++row) {
                if (!glyph[row]) continue;
                std::uint8_t* at = &fb[y + row][cx];
                const std::uint64_t mask = glyph_masks[glyph[row]];
                std::uint64_t lane;
                std::memcpy(&lane, at, 8);
                lane = (lane & ~mask) | (solid & mask);
                std::memcpy(at, &lane, 8);
            }
            continue;
        }
        for (int row = 0; row < 8; ++row) {
            const unsigned bits = glyph[row];
            if (!bits) continue;
            for (int col = 0; col < 8; ++col)
                if (bits & (0x80u >> col)) plot(cx + col, static_cast<long long>(y) + row, c);
        }
    }
}

int textwidth(const char* s) {
    return 8 * static_cast<int>(std::strlen(s));
}

int getpixel(int x, int y) {
    if (x < 0 || x >= screen_w || y < 0 || y >= screen_h) return 0;
    return fb[y][x];
}

void putpixel(int x, int y, int c) {
    if (hook) hook->pixel(x, y, low4(c), clip_now());
    touch(y, y);
    plot(x, y, low4(c));
}

int imagesize(int l, int t, int r, int b) {
    const long long w = std::llabs(static_cast<long long>(r) - l) + 1;
    const long long h = std::llabs(static_cast<long long>(b) - t) + 1;
    // Not an image this device can hold: its header has 16 bits a side.
    if (w > 65535 || h > 65535 || 4 + w * h > INT_MAX) return 0;
    return static_cast<int>(4 + w * h);
}

// Fills a buffer of imagesize(l, t, r, b) bytes; a rectangle too large for
// an image (imagesize 0) is not copied.
void getimage(int l, int t, int r, int b, void* buf) {
    if (imagesize(l, t, r, b) == 0) return;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    auto* out = static_cast<std::uint8_t*>(buf);
    const long long w = static_cast<long long>(r) - l + 1, h = static_cast<long long>(b) - t + 1;
    out[0] = w & 0xFF, out[1] = (w >> 8) & 0xFF, out[2] = h & 0xFF, out[3] = (h >> 8) & 0xFF;
    out += 4;
    // Row by row: what lies off the screen reads as 0, the rest is copied.
    const long long from = std::max(l, 0), to = std::min(r, screen_w - 1);
    for (long long row = t; row <= b; ++row, out += w) {
        if (row < 0 || row >= screen_h || from > to) {
            std::memset(out, 0, static_cast<std::size_t>(w));
            continue;
        }
        std::memset(out, 0, static_cast<std::size_t>(from - l));
        std::memcpy(out + (from - l), &fb[row][from], static_cast<std::size_t>(to - from + 1));
        std::memset(out + (to - l + 1), 0, static_cast<std::size_t>(r - to));
    }
}

void putimage(int x, int y, const void* buf, int) {
    const auto* in = static_cast<const std::uint8_t*>(buf);
    const int w = in[0] | in[1] << 8, h = in[2] | in[3] << 8;
    in += 4;
    touch(y, static_cast<long long>(y) + h - 1);
    // Row by row, each cut to the clip rectangle.
    const long long from = std::max<long long>(x, clip.l);
    const long long to = std::min<long long>(static_cast<long long>(x) + w - 1, clip.r);
    if (from > to) return;
    for (long long row = 0; row < h; ++row, in += w) {
        const long long py = static_cast<long long>(y) + row;
        if (py < clip.t || py > clip.b) continue;
        std::memcpy(&fb[py][from], in + (from - x), static_cast<std::size_t>(to - from + 1));
    }
}

const std::uint8_t* framebuffer() {
    return &fb[0][0];
}
std::uint32_t frame_version() {
    return version;
}

int take_changed_rows(bool rows[screen_h]) {
    int count = 0;
    for (int row = 0; row < screen_h; ++row) count += rows[row] = changed[row];
    std::memset(changed, 0, sizeof changed);
    all_changed = false;
    return count;
}

void clear_device() {
    std::memset(fb, 0, sizeof fb);
    draw_colour = 15;
    fill_colour = 15;
    clip_to_screen();
    touch(0, screen_h - 1);
}

}  // namespace sagix
