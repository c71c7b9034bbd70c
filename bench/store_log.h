// The pixel stores of a drawing, kept as a list so that they can be made
// again as plain stores: the floor a repaint is measured against. A
// draw_hook hears every call of the device and expands it with textbook
// rasterisers, one pixel at a time, into the stores the device makes for it:
// a bar row or a horizontal line as one run (the device fills those with
// memset), every other pixel as one store, overdraw included. The replay is
// compared with the device's own picture before it is timed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/draw_hook.h"
#include "platform/font.h"
#include "platform/graphics.h"

namespace sagix::bench {

// An arrow's device coordinates: start, tip, the far ends of the strokes.
struct arrow {
    int sx, sy, tx, ty, ax, ay, bx, by;
    bool operator==(const arrow&) const = default;
};

class store_log : public draw_hook {
   public:
    struct store {
        std::uint32_t at;  // offset in the framebuffer
        std::uint8_t colour;
    };
    struct span {
        std::uint32_t at, count;
        std::uint8_t colour;
    };
    std::vector<arrow> arrows;  // every arrow drawn, in order

    std::size_t stores() const { return singles_.size(); }
    std::size_t spans() const { return runs_.size(); }

    // Every store again, in the order the device made them. The lists are
    // read through local pointers: a store of a byte may alias anything, and
    // would make the loop reload the vectors' pointers at every pixel.
    void replay(std::uint8_t* screen) const {
        const store* const single = singles_.data();
        const span* const run = runs_.data();
        for (const block& b : blocks_) {
            if (b.runs) {
                for (std::size_t k = b.from; k < b.to; ++k)
                    std::memset(screen + run[k].at, run[k].colour, run[k].count);
            } else {
                for (std::size_t k = b.from; k < b.to; ++k) screen[single[k].at] = single[k].colour;
            }
        }
    }

    void bar(int l, int t, int r, int b, int colour, const clip_rect& c) override {
        if (l > r) std::swap(l, r);
        if (t > b) std::swap(t, b);
        for (long long py = t; py <= b; ++py) run(l, r, py, colour, c);
    }

    // Bresenham's line from the end with the smaller major coordinate, a tie
    // going to the larger minor coordinate.
    void line(int x1, int y1, int x2, int y2, int colour, const clip_rect& c) override {
        if (in_figure_) lines_.push_back({x1, y1, x2, y2});
        if (y1 == y2 && x1 != x2) return run(x1, x2, y1, colour, c);
        const bool steep = std::llabs(1LL * y2 - y1) > std::llabs(1LL * x2 - x1);
        long long a1 = steep ? y1 : x1, b1 = steep ? x1 : y1;
        long long a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
        if (a1 > a2) std::swap(a1, a2), std::swap(b1, b2);
        const long long da = a2 - a1, db = std::llabs(b2 - b1), step = b2 >= b1 ? 1 : -1;
        long long d = 2 * db - da, b = b1;
        for (long long a = a1; a <= a2; ++a) {
            if (steep)
                put(b, a, colour, c);
            else
                put(a, b, colour, c);
            if (d > 0 || (d == 0 && step > 0)) {
                b += step;
                d -= 2 * da;
            }
            d += 2 * db;
        }
    }

    // The midpoint circle, every step's eight points.
    void circle(int cx, int cy, int r, int colour, const clip_rect& c) override {
        for (long long x = 0, y = r; x <= y; ++x) {
            const long long px[8] = {cx + x, cx - x, cx + x, cx - x,
                                     cx + y, cx - y, cx + y, cx - y};
            const long long py[8] = {cy + y, cy + y, cy - y, cy - y,
                                     cy + x, cy + x, cy - x, cy - x};
            for (int k = 0; k < 8; ++k) put(px[k], py[k], colour, c);
            if (4 * (x + 1) * (x + 1) + (2 * y - 1) * (2 * y - 1) - 4LL * r * r >= 0) --y;
        }
    }

    void text(int x, int y, const char* s, int colour, const clip_rect& c) override {
        for (long long cx = x; *s; ++s, cx += 8)
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 8; ++col)
                    if (font8x8[static_cast<unsigned char>(*s)][row] & (0x80u >> col))
                        put(cx + col, 1LL * y + row, colour, c);
    }

    void pixel(int x, int y, int colour, const clip_rect& c) override { put(x, y, colour, c); }

    // An arrow is a start circle (when there is one), the shaft from the
    // start to the tip and two strokes from the tip.
    void figure(bool begins) override {
        in_figure_ = begins;
        if (begins) {
            lines_.clear();
            return;
        }
        if (lines_.size() == 3)
            arrows.push_back({lines_[0][0], lines_[0][1], lines_[0][2], lines_[0][3], lines_[1][2],
                              lines_[1][3], lines_[2][2], lines_[2][3]});
    }

   private:
    struct block {
        bool runs;
        std::size_t from, to;
    };

    static bool inside(long long x, long long y, const clip_rect& c) {
        return x >= c.l && x <= c.r && y >= c.t && y <= c.b;
    }

    // A new block whenever the kind of store changes, so that the replay keeps the order.
    void extend(bool runs, std::size_t size) {
        if (blocks_.empty() || blocks_.back().runs != runs)
            blocks_.push_back({runs, size - 1, size});
        else
            blocks_.back().to = size;
    }

    void put(long long x, long long y, int colour, const clip_rect& c) {
        if (!inside(x, y, c)) return;
        singles_.push_back(
            {static_cast<std::uint32_t>(y * screen_w + x), static_cast<std::uint8_t>(colour)});
        extend(false, singles_.size());
    }

    void run(long long l, long long r, long long y, int colour, const clip_rect& c) {
        if (l > r) std::swap(l, r);
        if (y < c.t || y > c.b) return;
        l = std::max<long long>(l, c.l);
        r = std::min<long long>(r, c.r);
        if (l > r) return;
        runs_.push_back({static_cast<std::uint32_t>(y * screen_w + l),
                         static_cast<std::uint32_t>(r - l + 1), static_cast<std::uint8_t>(colour)});
        extend(true, runs_.size());
    }

    std::vector<store> singles_;
    std::vector<span> runs_;
    std::vector<block> blocks_;
    std::vector<std::array<int, 4>> lines_;
    bool in_figure_ = false;
};

}  // namespace sagix::bench
