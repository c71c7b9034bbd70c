// Image blocks are copied row by row: each must give exactly what reading
// and plotting one pixel at a time gives, at every edge of the screen and of
// the clip rectangle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "support/fixture.h"

namespace sagix {
namespace {

using Images = test::Sagix;

// A screen where every pixel's colour depends on its place.
void pattern() {
    for (int py = 0; py < 480; ++py)
        for (int px = 0; px < 640; ++px) putpixel(px, py, (px * 7 + py * 3) % 16);
}

// getimage one pixel at a time: off the screen a pixel reads as 0.
std::vector<std::uint8_t> read_each(int l, int t, int r, int b) {
    std::vector<std::uint8_t> out = {
        static_cast<std::uint8_t>((r - l + 1) & 0xFF), static_cast<std::uint8_t>((r - l + 1) >> 8),
        static_cast<std::uint8_t>((b - t + 1) & 0xFF), static_cast<std::uint8_t>((b - t + 1) >> 8)};
    for (int py = t; py <= b; ++py)
        for (int px = l; px <= r; ++px)
            out.push_back(px >= 0 && px < 640 && py >= 0 && py < 480 ? getpixel(px, py) : 0);
    return out;
}

struct block {
    int l, t, r, b;
};

const block blocks[] = {
    {100, 200, 540, 280}, {-5, -3, 10, 4},     {630, 470, 645, 485}, {-20, 100, -1, 110},
    {640, 0, 650, 5},     {300, -10, 310, -1}, {200, 480, 210, 490}, {0, 0, 639, 479},
    {-1, -1, 640, 480},   {5, 5, 5, 5},        {-700, 10, 700, 12},
};

TEST_F(Images, GetimageReadsWhatEachPixelHolds) {
    pattern();
    for (const block& k : blocks) {
        std::vector<std::uint8_t> got(imagesize(k.l, k.t, k.r, k.b));
        getimage(k.l, k.t, k.r, k.b, got.data());
        EXPECT_EQ(got, read_each(k.l, k.t, k.r, k.b))
            << k.l << "," << k.t << "," << k.r << "," << k.b;
    }
}

TEST_F(Images, PutimagePlotsWhatEachPixelWouldInsideTheClip) {
    const struct {
        int l, t, r, b;
    } clips[] = {{0, 0, 639, 479}, {160, 0, 639, 479}, {200, 150, 260, 230}};
    std::vector<std::uint8_t> image = {23, 0, 17, 0};
    for (int k = 0; k < 23 * 17; ++k) image.push_back(static_cast<std::uint8_t>(k % 13 + 1));
    const int places[][2] = {{-10, -5}, {150, 100}, {630, 470}, {190, 140}, {250, 220},
                             {-30, 0},  {640, 10},  {300, -17}, {300, 480}};
    for (const auto& c : clips)
        for (const auto& p : places) {
            clear_device();
            set_clip(c.l, c.t, c.r, c.b);
            putimage(p[0], p[1], image.data(), 0);
            clip_to_screen();
            const std::vector<std::uint8_t> got(framebuffer(), framebuffer() + 640 * 480);
            clear_device();
            set_clip(c.l, c.t, c.r, c.b);
            for (int row = 0; row < 17; ++row)
                for (int col = 0; col < 23; ++col)
                    putpixel(p[0] + col, p[1] + row, image[4 + row * 23 + col]);
            clip_to_screen();
            const std::vector<std::uint8_t> want(framebuffer(), framebuffer() + 640 * 480);
            EXPECT_TRUE(got == want)
                << "clip " << c.l << "," << c.t << " at " << p[0] << "," << p[1];
        }
}

}  // namespace
}  // namespace sagix
