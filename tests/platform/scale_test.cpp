// The window's picture: each framebuffer pixel a solid scale x scale block
// of its colour at the picture's place, nothing written outside it.
#include "platform/sdl/scale.h"

#include <cstdint>
#include <vector>

#include "support/fixture.h"

namespace sagix {
namespace {

using Scale = test::Sagix;

TEST(Place, LargestIntegerScaleCentred) {
    struct place_case {
        int w, h;
        sdl::placement want;
    };
    const place_case table[] = {
        {640, 480, {1, 0, 0}},    {1280, 960, {2, 0, 0}},   {1300, 1000, {2, 10, 20}},
        {1919, 960, {2, 319, 0}}, {1920, 1440, {3, 0, 0}},  {2000, 1000, {2, 360, 20}},
        {639, 479, {1, 0, 0}},    {100, 2000, {1, 0, 760}}, {6400, 480, {1, 2880, 0}},
    };
    for (const place_case& c : table) {
        const sdl::placement got = sdl::place(c.w, c.h);
        EXPECT_EQ(got.scale, c.want.scale) << c.w << "x" << c.h;
        EXPECT_EQ(got.left, c.want.left) << c.w << "x" << c.h;
        EXPECT_EQ(got.top, c.want.top) << c.w << "x" << c.h;
    }
}

// A window of w x h pixels, pitch padded by 3 pixels, filled with a mark.
struct window_pixels {
    int w, h, pitch;
    std::vector<std::uint32_t> px;
    window_pixels(int ww, int hh)
        : w(ww), h(hh), pitch(4 * (ww + 3)), px(static_cast<std::size_t>(ww + 3) * hh, 0xDEAD) {}
    sdl::pixel_rows rows() { return {reinterpret_cast<std::uint8_t*>(px.data()), pitch, w, h}; }
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * (w + 3) + x]; }
};

// Colour c shows as 0x100 + c, so a wrong index is seen.
const std::uint32_t colours[16] = {0x100, 0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107,
                                   0x108, 0x109, 0x10A, 0x10B, 0x10C, 0x10D, 0x10E, 0x10F};

// Each scaler is checked both ways: with the vector instructions (where the
// processor has them) and through the table of pairs.
const bool ways[] = {true, false};

// The window pixel that the framebuffer fb gives at (x, y), or the mark
// where the picture does not reach.
std::uint32_t expected(const std::uint8_t* fb, const sdl::placement& at, int w, int x, int y) {
    const int lx = (x - at.left) / at.scale, ly = (y - at.top) / at.scale;
    const bool inside = x >= at.left && y >= at.top && lx < screen_w && ly < screen_h && x < w;
    return inside ? 0x100 + fb[ly * screen_w + lx] : std::uint32_t{0xDEAD};
}

TEST_F(Scale, EveryPixelIsASolidBlockAtItsPlace) {
    for (int k = 0; k < screen_w * screen_h; ++k)
        putpixel(k % screen_w, k / screen_w, (k % screen_w + 3 * (k / screen_w)) % 16);
    struct scale_case {
        int w, h;
    };
    // Scales 1 to 5, letterboxed, scale 9 (beyond the vector way's
    // eight), and windows too small for the picture, one cutting a group of
    // eight pixels and one of a pair.
    const scale_case table[] = {{640, 480},   {1290, 970}, {1925, 1445}, {2600, 1950}, {3250, 2450},
                                {5770, 4330}, {600, 470},  {1279, 959},  {605, 470},   {3, 2}};
    for (const bool vector : ways)
        for (const scale_case& c : table) {
            window_pixels win(c.w, c.h);
            const sdl::placement at = sdl::place(c.w, c.h);
            sdl::row_scaler scaler(colours, at, vector);
            for (int row = 0; row < screen_h; ++row)
                scaler.scale_row(framebuffer(), row, win.rows());
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w + 3; ++x) {
                    const int lx = (x - at.left) / at.scale, ly = (y - at.top) / at.scale;
                    const bool inside =
                        x >= at.left && y >= at.top && lx < screen_w && ly < screen_h && x < c.w;
                    const std::uint32_t want =
                        inside ? 0x100 + (lx + 3 * ly) % 16 : std::uint32_t{0xDEAD};
                    ASSERT_EQ(win.px[static_cast<std::size_t>(y) * (c.w + 3) + x], want)
                        << "window " << c.w << "x" << c.h << " at (" << x << ", " << y << ")"
                        << (vector ? ", vector" : ", table");
                }
        }
}

TEST_F(Scale, OneRowTouchesOnlyItsBlockOfRows) {
    setfillstyle(1, 9);
    bar(0, 0, 639, 479);
    for (const bool vector : ways) {
        window_pixels win(1280, 960);
        sdl::row_scaler(colours, sdl::place(1280, 960), vector)
            .scale_row(framebuffer(), 100, win.rows());
        for (int y = 0; y < 960; ++y) {
            const std::uint32_t want = y == 200 || y == 201 ? 0x109 : 0xDEAD;
            EXPECT_EQ(win.at(0, y), want) << y;
            EXPECT_EQ(win.at(1279, y), want) << y;
        }
    }
}

// A span scaled over the picture of the framebuffer before a change gives
// the picture after it, whatever columns it writes beyond the span.
TEST_F(Scale, ASpanBringsThePictureUpToDate) {
    for (int k = 0; k < screen_w * screen_h; ++k)
        putpixel(k % screen_w, k / screen_w, (k / 7 + k / screen_w) % 16);
    struct span_case {
        int from, to;
    };
    const span_case spans[] = {{0, 0}, {5, 5}, {7, 8}, {8, 15}, {633, 639}, {100, 300}, {0, 639}};
    struct window_case {
        int w, h;
    };
    const window_case windows[] = {{640, 480}, {1290, 970}, {1925, 1445}, {605, 470}};
    const int row = 240;
    for (const bool vector : ways)
        for (const window_case& wc : windows)
            for (const span_case& sc : spans) {
                clear_device();
                for (int k = 0; k < screen_w * screen_h; ++k)
                    putpixel(k % screen_w, k / screen_w, (k / 7 + k / screen_w) % 16);
                window_pixels win(wc.w, wc.h);
                const sdl::placement at = sdl::place(wc.w, wc.h);
                sdl::row_scaler scaler(colours, at, vector);
                for (int r = 0; r < screen_h; ++r) scaler.scale_row(framebuffer(), r, win.rows());
                for (int x = sc.from; x <= sc.to; ++x) putpixel(x, row, 15 - getpixel(x, row));
                scaler.scale_span(framebuffer(), row, sc.from, sc.to, win.rows());
                for (int y = 0; y < wc.h; ++y)
                    for (int x = 0; x < wc.w + 3; ++x)
                        ASSERT_EQ(win.px[static_cast<std::size_t>(y) * (wc.w + 3) + x],
                                  expected(framebuffer(), at, wc.w, x, y))
                            << "span " << sc.from << " to " << sc.to << ", window " << wc.w << "x"
                            << wc.h << " at (" << x << ", " << y << ")"
                            << (vector ? ", vector" : ", table");
            }
}

}  // namespace
}  // namespace sagix
