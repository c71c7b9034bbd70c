#include "plot/glyph.h"

#include <cmath>
#include <limits>

#include "support/arrow.h"
#include "support/device.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using Glyph = test::Sagix;
using test::draw_arrow;
using test::drawn_by;
using test::grab;
using test::lit_pixels;
using test::same_pixels;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

TEST_F(Glyph, AlfaFollowsItsCaseTable) {
    const struct {
        float u, v, want;
    } cases[] = {
        {0, 2, 1.5707963705062866f},      // straight up: the float constant
        {0, 0, 0},                        // no direction
        {0, -3, -1.5707963705062866f},    // straight down
        {-0.0f, 1, 1.5707963705062866f},  // -0 counts as 0
        {3, 0, 0},
        {1, -1, -0.78539818525314331f},  // fourth quadrant stays negative
        {2, 1, 0.46364760398864746f},
        {-1, 1, 2.3561944961547852f},   // second quadrant: atan + pi
        {-1, -1, 3.9269907474517822f},  // third quadrant beyond pi
        {-2, -1, 3.6052403450012207f},
        {-1, 0, 3.1415927410125732f},  // straight left: the float constant
        {-1, -0.0f, 3.1415927410125732f},
    };
    for (const auto& c : cases) EXPECT_EQ(alfa(c.u, c.v), c.want) << c.u << ", " << c.v;
}

TEST_F(Glyph, AlfaOfNanIsNan) {
    EXPECT_TRUE(std::isnan(alfa(nan, 1)));
    EXPECT_TRUE(std::isnan(alfa(1, nan)));
}

// At the start view (zoom 48, sca 50, arsize 4, veclen 1) a PLANE arrow has a
// start circle of radius 19 (from 19.2) and head strokes 76.8 pixels long at
// 150 degrees to the shaft; the end points are worked out by hand.
TEST_F(Glyph, PlaneArrowsAtTheStartView) {
    const struct {
        float x, y, u, v;
        test::arrow_points want;
    } cases[] = {
        {2, 3, 1, 0, {256, 144, 304, 144, 237, 105, 237, 182}},         // to the right
        {2, 3, 0.5f, 0.5f, {256, 144, 280, 120, 205, 139, 260, 194}},   // up and right
        {4, 5, -1, -0.5f, {352, 240, 304, 264, 380, 268, 346, 199}},    // down and left
        {6.0f / 48, 3, 0, 1, {166, 144, 166, 96, 127, 162, 204, 162}},  // a stroke into the panel
    };
    for (const auto& c : cases) {
        setcolor(14);
        ok(c.x, c.y, c.u, c.v);
        EXPECT_TRUE(same_pixels(grab(), drawn_by([&] { draw_arrow(14, 19, c.want); })))
            << c.x << ", " << c.y << ", " << c.u << ", " << c.v;
        clear_device();
    }
}

// A RADIAL arrow: start circle of radius 1 (from 1.92), strokes 3.84 pixels
// long at about 138.5 degrees to the shaft.
TEST_F(Glyph, RadialArrowsAtTheStartView) {
    const struct {
        float dx, dy, u, v;
        test::arrow_points want;
    } cases[] = {
        {96, 0, 1, 0, {496, 240, 544, 240, 541, 237, 541, 242}},
        {60, -40, -1, 1, {460, 280, 412, 232, 412, 235, 415, 232}},
    };
    for (const auto& c : cases) {
        setcolor(11);
        okr(c.dx, c.dy, c.u, c.v);
        EXPECT_TRUE(same_pixels(grab(), drawn_by([&] { draw_arrow(11, 1, c.want); })))
            << c.dx << ", " << c.dy;
        clear_device();
    }
}

// veclen stretches the shaft only; arsize scales the head and, in PLANE
// mode, the start circle (radius 9 from 9.6, strokes 38.4 pixels long).
TEST_F(Glyph, VeclenAndArsize) {
    veclen = 3;
    arsize = 2;
    setcolor(14);
    ok(2, 3, 1, 0);
    EXPECT_TRUE(same_pixels(grab(), drawn_by([] {
                                draw_arrow(14, 9, {256, 144, 400, 144, 366, 124, 366, 163});
                            })));

    clear_device();
    setcolor(14);
    okr(96, 0, 1, 0);  // radius 1 still; strokes 1.92 pixels long
    EXPECT_TRUE(same_pixels(grab(), drawn_by([] {
                                draw_arrow(14, 1, {496, 240, 640, 240, 638, 238, 638, 241});
                            })));
}

TEST_F(Glyph, StartCircleOnlyWhenSpointIsOne) {
    spoint = 0;
    setcolor(14);
    ok(2, 3, 1, 0);
    EXPECT_TRUE(same_pixels(grab(), drawn_by([] {
                                draw_arrow(14, -1, {256, 144, 304, 144, 237, 105, 237, 182});
                            })));
}

TEST_F(Glyph, DrawsInTheCurrentColourAndLeavesItSet) {
    setcolor(30);  // shown as 14
    ok(2, 3, 1, 0);
    EXPECT_EQ(getcolor(), 30);
    EXPECT_EQ(getpixel(280, 144), 14);
}

// The left margin T = zoom * 5 / sca + 160 is 164.8 here: an arrow whose start
// or tip lies at or left of it is dropped whole, in both modes.
TEST_F(Glyph, ArrowsAtTheLeftMarginAreDroppedWhole) {
    const struct {
        bool radial;
        float x, y, u, v;
        bool drawn;
    } cases[] = {
        {false, 4.0f / 48, 5, 1, 0, false},      // start at x 164, tip far inside
        {false, 5.0f / 48, 5, 1, 0, true},       // start at x 165
        {false, 0.75f, 5, -2.0f / 3, 0, false},  // start 196, tip at 164
        {false, 0.75f, 5, -0.625f, 0, true},     // start 196, tip at 166
        {true, -236, 0, 1, 0, false},            // start at x 164
        {true, -235, 0, 1, 0, true},             // start at x 165
        {true, -204, 0, -0.6666667f, 0, false},  // start 196, tip at 164
    };
    for (const auto& c : cases) {
        clear_device();
        setcolor(14);
        if (c.radial)
            okr(c.x, c.y, c.u, c.v);
        else
            ok(c.x, c.y, c.u, c.v);
        EXPECT_EQ(lit_pixels() > 0, c.drawn) << c.radial << " " << c.x << ", " << c.u;
    }
}

TEST_F(Glyph, MarginAndLengthTestsAreStrict) {
    sca = 48;  // T = 165 exactly
    setcolor(14);
    orjx = 165;
    ok(0, 5, 1, 0);
    EXPECT_EQ(lit_pixels(), 0) << "start on T";
    orjx = 166;
    ok(0, 5, 1, 0);
    EXPECT_GT(lit_pixels(), 0) << "start just right of T";

    clear_device();
    setcolor(14);
    sca = 50;
    vmin = 48;  // the arrow is exactly 48 pixels long
    ok(2, 3, 1, 0);
    EXPECT_EQ(lit_pixels(), 0) << "length equal to vmin";
    vmin = 47.9f;
    ok(2, 3, 1, 0);
    EXPECT_GT(lit_pixels(), 0) << "length above vmin";
}

TEST_F(Glyph, ZeroVectorIsDrawnOnlyBelowANegativeVmin) {
    setcolor(14);
    ok(2, 3, 0, 0);
    EXPECT_EQ(lit_pixels(), 0);
    okr(96, 0, 0, 0);
    EXPECT_EQ(lit_pixels(), 0);

    vmin = -1;  // circle, a one-point shaft and a head as for direction 0
    ok(2, 3, 0, 0);
    EXPECT_TRUE(same_pixels(grab(), drawn_by([] {
                                draw_arrow(14, 19, {256, 144, 256, 144, 189, 105, 189, 182});
                            })));
}

TEST_F(Glyph, ZeroOrNegativeZoomDrawsNothing) {
    setcolor(14);
    for (float z : {0.0f, -48.0f}) {
        zoom = z;
        ok(2, 3, 1, 0);
        okr(96, 0, 1, 0);
    }
    EXPECT_EQ(lit_pixels(), 0);
}

// Values whose device coordinates are not finite ints drop the whole arrow;
// under the sanitizer build this also shows that none of them is undefined.
TEST_F(Glyph, ArrowsThatDoNotFitTheDeviceAreNotDrawnAtAll) {
    struct view {
        float zoom, sca, vmin;
    };
    const view views[] = {{48, 50, 0},      {48, 0, 0},        {48, 0, -inf},
                          {0, 0, -inf},     {inf, 50, 0},      {nan, 50, 0},
                          {-inf, 50, -inf}, {48, -0.0f, -inf}, {3e38f, 1e-38f, 0}};
    const float records[][4] = {{nan, 3, 1, 0},   {2, nan, 1, 0},    {2, 3, nan, 0},
                                {2, 3, 1, nan},   {inf, 3, 1, 0},    {2, -inf, 1, 0},
                                {2, 3, inf, 0},   {2, 3, 0, -inf},   {1e30f, 3, 1, 0},
                                {2, 3, 1e30f, 1}, {2, -1e30f, 1, 0}, {2, 3, -3e38f, 3e38f}};
    for (const view& w : views) {
        zoom = w.zoom, sca = w.sca, vmin = w.vmin;
        for (const auto& r : records) {
            setcolor(14);
            ok(r[0], r[1], r[2], r[3]);
            okr(r[0], r[1], r[2], r[3]);
            EXPECT_EQ(lit_pixels(), 0) << w.zoom << " " << w.sca << " | " << r[0] << " " << r[1]
                                       << " " << r[2] << " " << r[3];
        }
    }
    // A negative sca keeps the margin low but makes the head huge: at -1e-5 the
    // strokes still fit an int and the arrow is drawn; at -1e-6 they do not and
    // nothing is drawn, not even the shaft.
    zoom = 48, vmin = 0, sca = -1e-5f;
    ok(2, 3, 1, 0);
    EXPECT_GT(lit_pixels(), 0);
    clear_device();
    sca = -1e-6f;
    ok(2, 3, 1, 0);
    EXPECT_EQ(lit_pixels(), 0);
}

}  // namespace
}  // namespace sagix
