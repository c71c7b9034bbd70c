// The device's arrow against the plain references of reference.h: a start
// circle and three lines, wholly inside the clip, wholly outside it and
// across each edge, with strokes of every kind (points, horizontal,
// vertical, steep, flat), circles of the radii a plot uses and odd ones;
// and what a listener hears of an arrow.
#include <climits>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw_hook.h"
#include "platform/graphics.h"
#include "platform/reference.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using Arrow = test::Sagix;

test::canvas reference_arrow(const arrow_ends& e, const test::rect& clip) {
    test::canvas want{clip};
    if (e.circle && e.radius >= 0) test::reference_circle(want, e.sx, e.sy, e.radius);
    test::reference_line(want, e.sx, e.sy, e.tx, e.ty);
    test::reference_line(want, e.tx, e.ty, e.ax, e.ay);
    test::reference_line(want, e.tx, e.ty, e.bx, e.by);
    return want;
}

std::string describe(const arrow_ends& e, const test::rect& c) {
    std::ostringstream out;
    out << "arrow from (" << e.sx << ", " << e.sy << ") circle " << e.circle << " radius "
        << e.radius << " tip (" << e.tx << ", " << e.ty << ") strokes (" << e.ax << ", " << e.ay
        << ") (" << e.bx << ", " << e.by << ") in clip (" << c.l << ", " << c.t << ", " << c.r
        << ", " << c.b << ")";
    return out.str();
}

// Arrows of a few shapes, moved so that their box lies inside the clip,
// on each edge and corner, just outside and far outside.
std::vector<arrow_ends> arrows_about(const test::rect& c) {
    struct shape {
        bool circle;
        int radius, tx, ty, ax, ay, bx, by;  // ends relative to the start
    };
    const shape shapes[] = {
        {true, 19, 25, -12, -40, 20, 30, 60},  // a plot's arrow, long strokes
        {true, 1, 9, -5, 6, -2, 5, -7},        // a radial one, short strokes
        {true, 0, 0, 0, 0, 0, 0, 0},           // all at one point
        {false, 7, 30, 0, 30, 9, 0, 0},        // horizontal and vertical strokes, no circle
        {true, -3, 3, 40, -2, 35, 8, 37},      // a circle that draws nothing; steep strokes
        {true, 60, -70, 2, -64, -1, -65, 5},   // a circle larger than its strokes
        {true, 2, 300, 1, 290, -3, 291, 4},    // flat strokes longer than the clip is wide
    };
    const int mx = (c.l + c.r) / 2, my = (c.t + c.b) / 2;
    const int starts[][2] = {{mx, my},
                             {c.l, my},
                             {c.r, my},
                             {mx, c.t},
                             {mx, c.b},
                             {c.l, c.t},
                             {c.r, c.b},
                             {c.l - 1, my},
                             {c.r + 1, my},
                             {mx, c.t - 1},
                             {mx, c.b + 1},
                             {c.l - 25, my},
                             {c.r + 70, my},
                             {mx, c.t - 61},
                             {mx, c.b + 41},
                             {c.l + 20, c.t + 20},
                             {c.r - 20, c.b - 20},
                             {-100000, 5},
                             {5, 100000},
                             {INT_MAX - 400, my}};
    std::vector<arrow_ends> out;
    for (const shape& s : shapes)
        for (const auto& p : starts)
            out.push_back({p[0], p[1], s.circle, s.radius, p[0] + s.tx, p[1] + s.ty, p[0] + s.ax,
                           p[1] + s.ay, p[0] + s.bx, p[1] + s.by});
    return out;
}

TEST_F(Arrow, DrawsTheReferencePixelsInsideOutsideAndAcrossEveryEdge) {
    const test::rect clips[] = {test::whole_screen, test::plot_area, {100, 50, 300, 200}};
    for (const test::rect& c : clips) {
        for (const arrow_ends& e : arrows_about(c)) {
            clear_device();
            setcolor(15);
            set_clip(c.l, c.t, c.r, c.b);
            arrow(e);
            const test::canvas want = reference_arrow(e, c);
            ASSERT_EQ(std::memcmp(framebuffer(), want.px.data(), want.px.size()), 0)
                << describe(e, c);
        }
    }
}

// Short shafts and strokes of every direction, horizontal ones among them,
// which only an arrow draws without the device's horizontal run.
TEST_F(Arrow, ShortPiecesOfEveryDirection) {
    for (int dx = -9; dx <= 9; ++dx)
        for (int dy = -9; dy <= 9; ++dy) {
            const arrow_ends e{320,      240,      false,        0,           320 + dx, 240 + dy,
                               320 - dy, 240 + dx, 320 + dx - 3, 240 + dy - 4};
            clear_device();
            setcolor(15);
            arrow(e);
            const test::canvas want = reference_arrow(e, test::whole_screen);
            ASSERT_EQ(std::memcmp(framebuffer(), want.px.data(), want.px.size()), 0)
                << describe(e, test::whole_screen);
        }
}

// Arrows of one radius after circles of others, so that a radius kept from
// an earlier arrow is never used for the wrong one.
TEST_F(Arrow, CirclesOfChangingRadius) {
    for (const int r : {19, 19, 3, 239, 0, 19, 120, 1, 1}) {
        clear_device();
        setcolor(15);
        const arrow_ends e{320, 240, true, r, 330, 235, 325, 230, 326, 239};
        arrow(e);
        circle(100, 100, r + 1);
        test::canvas want = reference_arrow(e, test::whole_screen);
        test::reference_circle(want, 100, 100, r + 1);
        ASSERT_EQ(std::memcmp(framebuffer(), want.px.data(), want.px.size()), 0) << "radius " << r;
    }
}

// A listener hears an arrow as the calls it is made of, in their order,
// wherever it lies.
class call_log : public draw_hook {
   public:
    std::vector<std::string> calls;
    void bar(int, int, int, int, int, const clip_rect&) override { calls.push_back("bar"); }
    void line(int x1, int y1, int x2, int y2, int, const clip_rect&) override {
        calls.push_back("line " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                        std::to_string(x2) + " " + std::to_string(y2));
    }
    void circle(int x, int y, int r, int, const clip_rect&) override {
        calls.push_back("circle " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(r));
    }
    void text(int, int, const char*, int, const clip_rect&) override { calls.push_back("text"); }
    void pixel(int, int, int, const clip_rect&) override { calls.push_back("pixel"); }
    void figure(bool begins) override { calls.push_back(begins ? "begin" : "end"); }
};

TEST_F(Arrow, IsHeardAsItsCircleAndLines) {
    const struct {
        arrow_ends e;
        std::vector<std::string> want;
    } cases[] = {
        {{300, 200, true, 19, 320, 190, 310, 170, 305, 199},
         {"begin", "circle 300 200 19", "line 300 200 320 190", "line 320 190 310 170",
          "line 320 190 305 199", "end"}},
        {{-5000, 200, false, 19, -4990, 190, -4995, 180, -4996, 195},
         {"begin", "line -5000 200 -4990 190", "line -4990 190 -4995 180",
          "line -4990 190 -4996 195", "end"}},
    };
    for (const auto& c : cases) {
        call_log log;
        set_draw_hook(&log);
        arrow(c.e);
        set_draw_hook(nullptr);
        EXPECT_EQ(log.calls, c.want);
    }
}

// A NaN bound rules nothing out; the other bounds still may.
TEST_F(Arrow, MayShowSaysWhetherABoxMeetsTheClip) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    set_clip(160, 0, 639, 479);
    const struct {
        double l, t, r, b;
        bool want;
    } cases[] = {
        {200, 100, 300, 200, true},    {100, 100, 159.5, 200, false},
        {100, 100, 160, 200, true},    {640.5, 0, 700, 10, false},
        {639, 0, 700, 10, true},       {200, -50, 300, -0.5, false},
        {200, 479.5, 300, 500, false}, {-1e300, -1e300, 1e300, 1e300, true},
        {nan, 0, 300, 10, true},       {nan, 0, 10, 10, false},
        {200, nan, 300, nan, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(may_show(c.l, c.t, c.r, c.b), c.want)
            << c.l << " " << c.t << " " << c.r << " " << c.b;
    call_log log;
    set_draw_hook(&log);
    EXPECT_TRUE(may_show(0, 0, 10, 10));  // a listener hears what the screen does not show
    set_draw_hook(nullptr);
}

}  // namespace
}  // namespace sagix
