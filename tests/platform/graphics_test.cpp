/*
 * Draws on the test screen and reads the result back through getpixel, a count of one colour or a
 * grab of the whole screen. Lines, outlines, text and bars take the colour or fill set before
 * them, and all shapes in a test share one framebuffer, so loops over shapes call clear_device in
 * between and counts use a colour nothing else has drawn. Lines and circles are also compared with
 * a second rasterisation, image blocks with the pixels they were taken from.
 */
#include "platform/graphics.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/reference.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using Graphics = test::Sagix;

using test::count_colour;
using test::grab;
using test::same_pixels;

TEST_F(Graphics, InitgraphStartsASessionOnlyOnADisplay) {
    setfillstyle(1, 4);
    bar(0, 0, 9, 9);
    int gd = not_detected, gm = 0;
    initgraph(&gd, &gm, "");
    EXPECT_EQ(graphresult(), not_detected);
    EXPECT_EQ(getpixel(9, 9), 4);  // the screen is left alone
    gd = detect;
    initgraph(&gd, &gm, "");
    EXPECT_EQ(graphresult(), 0);
    EXPECT_EQ(gd, 9);
    EXPECT_EQ(gm, 2);
    EXPECT_EQ(test::lit_pixels(), 0);
    closegraph();
    EXPECT_EQ(graphresult(), no_session);
}

TEST_F(Graphics, BarIncludesCornersAndClipsToTheScreen) {
    setfillstyle(1, 8);
    bar(160, 0, 640, 480);
    EXPECT_EQ(getpixel(160, 0), 8);
    EXPECT_EQ(getpixel(639, 479), 8);
    EXPECT_EQ(getpixel(159, 0), 0);
    // Column 640 and row 480 are cut off, leaving columns 160 to 639 and rows 0 to 479.
    EXPECT_EQ(count_colour(8), 480 * 480);
    setfillstyle(1, 3);
    bar(10, 20, 12, 21);
    EXPECT_EQ(count_colour(3), 6);
    EXPECT_EQ(getpixel(12, 21), 3);
}

TEST_F(Graphics, BarWhollyOffTheScreenDrawsNothing) {
    setfillstyle(1, 5);
    // The extreme corners catch arithmetic done before clipping: from INT_MIN to -1 is 2^31
    // columns, one more than an int holds. The last bar has its sides swapped, yet both lie right
    // of column 639.
    const int off[][4] = {{700, 0, 800, 10},    {-100, 0, -50, 10},
                          {0, 480, 10, 600},    {0, -20, 10, -1},
                          {640, 480, 640, 480}, {INT_MIN, INT_MIN, -1, INT_MAX},
                          {INT_MAX, 0, 640, 10}};
    for (const auto& b : off) bar(b[0], b[1], b[2], b[3]);
    EXPECT_EQ(count_colour(5), 0);
}

TEST_F(Graphics, ColoursAboveFifteenShowByTheirLowFourBits) {
    const int cases[][2] = {{16, 0}, {17, 1}, {23, 7}, {30, 14}, {15, 15}};
    for (const auto& c : cases) {
        setcolor(c[0]);
        // Colour 9 is none of the expected results, so a line that drew nothing in colour 16 could
        // not pass for black.
        putpixel(5, 5, 9);
        line(5, 5, 5, 5);
        EXPECT_EQ(getpixel(5, 5), c[1]) << c[0];
        putpixel(6, 6, c[0]);
        EXPECT_EQ(getpixel(6, 6), c[1]) << c[0];
    }
}

TEST_F(Graphics, LineDrawsBothEndsAndTheSamePixelsEitherWay) {
    // The first line is 40 across and 13 down, so at x = 30 the exact y is 16.5. Rounding half
    // away from the starting end would give 17 one way and 16 the other; both directions must
    // settle on the same pixel.
    const int ends[][4] = {{10, 10, 50, 23}, {3, 90, 17, 2},   {100, 100, 100, 140},
                           {0, 479, 639, 0}, {20, 30, 25, 31}, {7, 7, 7, 7}};
    for (const auto& e : ends) {
        clear_device();
        setcolor(15);
        line(e[0], e[1], e[2], e[3]);
        EXPECT_EQ(getpixel(e[0], e[1]), 15);
        EXPECT_EQ(getpixel(e[2], e[3]), 15);
        const test::pixels forward = grab();
        clear_device();
        setcolor(15);
        line(e[2], e[3], e[0], e[1]);
        EXPECT_TRUE(same_pixels(grab(), forward)) << e[0];
        const int major = std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1]));
        EXPECT_EQ(count_colour(15), major + 1);
    }
}

// A line far off the screen keeps the pixels its visible part would have.
TEST_F(Graphics, ClippedLineMatchesTheUnclippedOne) {
    setcolor(15);
    line(-1000, -400, 2000, 900);
    const test::pixels clipped = grab();
    // The same line rasterised by plain Bresenham stepping from its left end.
    clear_device();
    const long long dx = 3000, dy = 1300;
    for (long long t = 0; t <= dx; ++t) {
        const long long px = -1000 + t;
        // Adding dx before dividing by 2 * dx rounds to the nearest row. At t = 1000, where x is
        // 0, 2603000 / 6000 gives 433 and y is 33. The exact value is 433.33, so a clipped line
        // restarted from the whole pixel (0, 33) would lose that third and drift.
        const long long num = 2 * t * dy + dx;
        const long long py = -400 + num / (2 * dx);
        if (px >= 0 && px < screen_w && py >= 0 && py < screen_h) putpixel(int(px), int(py), 15);
    }
    EXPECT_TRUE(same_pixels(clipped, grab()));
    clear_device();
    setcolor(12);
    // Products of these spans need 64 bits. The slope is so near 1 that each row y from 0 to 479
    // lights column 160 + y.
    line(160, 0, 1000000000, 1000000000);
    EXPECT_EQ(getpixel(160, 0), 12);
    EXPECT_EQ(getpixel(639, 479), 12);
    EXPECT_EQ(count_colour(12), 480);
}

TEST_F(Graphics, RectangleIsAnOutlineWithItsCorners) {
    setcolor(2);
    rectangle(160, 0, 639, 479);
    EXPECT_EQ(getpixel(160, 0), 2);
    EXPECT_EQ(getpixel(639, 479), 2);
    EXPECT_EQ(getpixel(160, 479), 2);
    EXPECT_EQ(getpixel(161, 1), 0);
    // The corners belong to the top and bottom rows, so each side adds 480 - 2 pixels.
    EXPECT_EQ(count_colour(2), 2 * 480 + 2 * 478);
}

TEST_F(Graphics, CircleIsTheMidpointCircleAtAnySize) {
    // Radii 1500, 4000 and 100000 pass outside the whole screen and must leave it blank; the
    // circle at -2000 reaches in as far as x = 300.
    const int cases[][3] = {{400, 240, 0},    {400, 240, 1},      {208, 96, 19},
                            {320, 240, 1500}, {-2000, 240, 2300}, {100, 3000, 2900},
                            {700, -5, 4000},  {320, 240, 100000}};
    for (const auto& c : cases) {
        clear_device();
        setcolor(15);
        circle(c[0], c[1], c[2]);
        test::canvas want;
        test::reference_circle(want, c[0], c[1], c[2]);
        EXPECT_TRUE(same_pixels(grab(), want.px)) << c[2];
    }
    clear_device();
    circle(0, 0, -3);
    EXPECT_EQ(count_colour(15), 0);
}

TEST_F(Graphics, TextIsEightPixelsACharacterAndClips) {
    EXPECT_EQ(textwidth(""), 0);
    EXPECT_EQ(textwidth("SYSTEM REQUEST"), 112);
    setcolor(14);
    outtextxy(636, 476, "WWW");
    outtextxy(-4, -4, "WWW");
    EXPECT_GT(count_colour(14), 0);
}

TEST_F(Graphics, ImageRoundTripRestoresTheRectangle) {
    // Neighbouring columns differ in colour, so a block put back one column off would not match.
    for (int k = 0; k < 441; ++k) {
        setcolor(k % 16);
        line(100 + k, 200, 100 + k, 280);
    }
    const int size = imagesize(100, 200, 540, 280);
    EXPECT_EQ(size, 4 + 441 * 81);
    std::vector<std::uint8_t> block(size);
    getimage(100, 200, 540, 280, block.data());
    const test::pixels before = grab();
    setfillstyle(1, 7);
    bar(0, 0, 639, 479);
    putimage(100, 200, block.data(), 0);
    for (int yy = 200; yy <= 280; ++yy)
        for (int xx = 100; xx <= 540; ++xx)
            ASSERT_EQ(getpixel(xx, yy), before[yy * screen_w + xx]) << xx << "," << yy;
    EXPECT_EQ(getpixel(99, 200), 7);
}

// The header holds 16 bits a side: a larger rectangle is no image.
TEST_F(Graphics, RectanglesTooLargeForAnImageHaveSizeZero) {
    EXPECT_EQ(imagesize(0, 0, 639, 479), 4 + 640 * 480);
    EXPECT_EQ(imagesize(540, 280, 100, 200), 4 + 441 * 81);
    // 65534 is the last right edge that fits, being 65535 columns. Two such sides fit the header,
    // but their product is too large for an int, so that size is 0 too.
    EXPECT_EQ(imagesize(0, 0, 65534, 0), 4 + 65535);
    EXPECT_EQ(imagesize(0, 0, 65535, 0), 0);
    EXPECT_EQ(imagesize(0, 0, 65534, 65534), 0);
    EXPECT_EQ(imagesize(INT_MIN, 0, INT_MAX, 0), 0);
    std::uint8_t untouched[4] = {1, 2, 3, 4};
    getimage(INT_MIN, 0, INT_MAX, 0, untouched);
    EXPECT_EQ(untouched[0], 1);
    // Off the screen a block reads as colour 0.
    std::vector<std::uint8_t> block(imagesize(-2, -2, 1, 1));
    setfillstyle(1, 9);
    bar(0, 0, 1, 1);
    getimage(-2, -2, 1, 1, block.data());
    // Width 4 and height 4 come first, low byte first. Screen pixel (0, 0) is column 2 of row 2 in
    // the block, so only the last two rows end in 9, 9.
    const std::vector<std::uint8_t> want = {4, 0, 4, 0, 0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 9, 9, 0, 0, 9, 9};
    EXPECT_EQ(block, want);
}

}  // namespace
}  // namespace sagix
