// The device's lines and circles against the plain references of
// reference.h, over lines in every octant through every edge and corner of the
// screen and of clip rectangles, degenerate and very long ones, and circles
// cut by each edge.
#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/reference.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using Reference = test::Sagix;

// The screen against the reference's picture; the failure names the first
// pixel that differs.
::testing::AssertionResult matches(const test::canvas& want) {
    const std::uint8_t* got = framebuffer();
    if (std::memcmp(got, want.px.data(), want.px.size()) == 0) return ::testing::AssertionSuccess();
    for (int k = 0;; ++k)
        if (got[k] != want.px[k])
            return ::testing::AssertionFailure()
                   << "first difference at (" << k % screen_w << ", " << k / screen_w << "): drawn "
                   << int{got[k]} << ", reference " << int{want.px[k]};
}

const test::rect clips[] = {test::whole_screen, test::plot_area, {100, 50, 300, 200}};

void use_clip(const test::rect& c) {
    clear_device();
    setcolor(15);
    set_clip(c.l, c.t, c.r, c.b);
}

struct segment {
    int x1, y1, x2, y2;
};

std::string describe(const segment& s, const test::rect& c) {
    std::ostringstream out;
    out << "line (" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", " << s.y2 << ") in clip ("
        << c.l << ", " << c.t << ", " << c.r << ", " << c.b << ")";
    return out.str();
}

// The line drawn from each end in turn against one reference picture: the
// device must not depend on which end it starts from.
::testing::AssertionResult matches_both_ways(const test::rect& c, const segment& s,
                                             void (*reference)(test::canvas&, long long, long long,
                                                               long long, long long)) {
    test::canvas want{c};
    reference(want, s.x1, s.y1, s.x2, s.y2);
    for (const bool reversed : {false, true}) {
        use_clip(c);
        if (reversed)
            line(s.x2, s.y2, s.x1, s.y1);
        else
            line(s.x1, s.y1, s.x2, s.y2);
        ::testing::AssertionResult same = matches(want);
        if (!same) return same << " for " << describe(s, c) << (reversed ? ", reversed" : "");
    }
    return ::testing::AssertionSuccess();
}

// Lines through a point on every edge and corner of the clip, and just
// outside it, in directions from every octant, the axes and the diagonals;
// each runs some way before the point and some way past it, from a few
// pixels to far beyond the screen.
std::vector<segment> lines_through_edges(const test::rect& c) {
    const int mx = (c.l + c.r) / 2, my = (c.t + c.b) / 2;
    const int points[][2] = {
        {c.l, my},     {c.r, my},     {mx, c.t},      {mx, c.b},          {c.l, c.t},
        {c.r, c.t},    {c.l, c.b},    {c.r, c.b},     {c.l - 1, my},      {c.r + 1, my},
        {mx, c.t - 1}, {mx, c.b + 1}, {c.l - 1, c.t}, {c.r + 1, c.b + 1}, {c.l + 1, c.b - 1},
    };
    const int directions[][2] = {{7, 3},  {3, 7},   {-3, 7}, {-7, 3}, {-7, -3}, {-3, -7},
                                 {3, -7}, {7, -3},  {5, 5},  {-5, 5}, {1, 0},   {0, 1},
                                 {11, 1}, {-1, 11}, {9, 8},  {8, -9}};
    const int reaches[][2] = {{1, 1}, {0, 4}, {4, 0}, {3, 30}, {40, 9}, {90, 90}, {400, 2}};
    std::vector<segment> out;
    for (const auto& p : points)
        for (const auto& d : directions)
            for (const auto& k : reaches)
                out.push_back({p[0] - k[0] * d[0], p[1] - k[0] * d[1], p[0] + k[1] * d[0],
                               p[1] + k[1] * d[1]});
    return out;
}

TEST_F(Reference, LinesThroughEveryEdgeAndCornerInEveryOctant) {
    for (const test::rect& c : clips) {
        for (const segment& s : lines_through_edges(c))
            ASSERT_TRUE(matches_both_ways(c, s, test::reference_line));
    }
}

TEST_F(Reference, DegenerateAndVeryLongLines) {
    const segment table[] = {
        {5, 5, 5, 5},
        {0, 0, 0, 0},
        {639, 479, 639, 479},
        {-1, 0, -1, 0},
        {640, 479, 640, 479},
        {10, 20, 11, 20},
        {10, 20, 11, 21},
        {10, 20, 10, 21},
        {10, 20, 9, 21},
        {0, 0, 639, 479},
        {639, 0, 0, 479},
        {0, 240, 639, 240},
        {320, 0, 320, 479},
        {-5, 240, 644, 240},
        {320, -5, 320, 484},
        {0, 0, 479, 479},
        {639, 0, 160, 479},
        {-30000, 5, 30000, 400},
        {5, -30000, 400, 30000},
        {-70000, -70000, 70000, 70000},
        {-100000, 479, 100000, 0},
        {-200000, 100, 200000, 101},
        {300, -150000, 301, 150000},
        {-50000, -20000, 640, 480},
        {160, 0, 200000, 150000},
        {-100000, 500, 100000, 481},
        {-100000, -1, 100000, -20},
        {-1, -100000, -20, 100000},
        {700, -100000, 640, 100000},
    };
    for (const test::rect& c : clips) {
        for (const segment& s : table) {
            use_clip(c);
            line(s.x1, s.y1, s.x2, s.y2);
            test::canvas want{c};
            test::reference_line(want, s.x1, s.y1, s.x2, s.y2);
            EXPECT_TRUE(matches(want)) << describe(s, c);
        }
    }
}

// Lines between ends near the ends of the int range, whose sums need more
// than 64 bits, and long lines, against the closed form; the closed form itself first
// against the walked reference on lines short enough to walk.
TEST_F(Reference, LinesAcrossTheWholeIntRange) {
    for (const test::rect& c : clips)
        for (const segment& s : lines_through_edges(c)) {
            test::canvas walked{c}, closed{c};
            test::reference_line(walked, s.x1, s.y1, s.x2, s.y2);
            test::reference_far_line(closed, s.x1, s.y1, s.x2, s.y2);
            ASSERT_EQ(walked.px, closed.px) << describe(s, c);
        }
    const int lo = INT_MIN, hi = INT_MAX;
    const segment table[] = {
        {lo, 5, hi, 400},
        {5, lo, 400, hi},
        {lo, lo, hi, hi},
        {hi, lo, lo, hi},
        {lo, 240, hi, 241},
        {320, lo, 321, hi},
        {lo, hi, hi, lo + 7},
        {-2000000000, 0, 640, 480},
        {160, 0, 2000000000, 1500000000},
        {lo, 100, 400, 101},
        {hi, 479, 0, 478},
        {lo + 1, -3, hi - 1, 2},
        {-1500000000, 1000000000, 1500000000, -1000000000},
        // Just short of and just past the length whose visible part the
        // fixed-point walk can take across the screen.
        {-1650000, 100, 1650000, 300},
        {-1700000, 300, 1700000, 100},
        {400, -1650000, 200, 1650000},
        {200, -1700000, 400, 1700000},
    };
    for (const test::rect& c : clips)
        for (const segment& s : table)
            ASSERT_TRUE(matches_both_ways(c, s, test::reference_far_line));
}

// Random lines through the clip from ends up to 2,000,000 pixels away, of
// every length the fixed-point walk of a visible part takes and some it
// leaves to the exact walk.
TEST_F(Reference, RandomLongLinesThroughTheClip) {
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> far(-2000000, 2000000), near(-50, 700);
    for (int k = 0; k < 3000; ++k) {
        const test::rect& c = clips[k % 3];
        const int scale = k % 4 == 0 ? 1 : 1000 * (k % 7 + 1);
        const int x1 = near(gen) - far(gen) / scale, y1 = near(gen) - far(gen) / scale;
        const int x2 = near(gen) + far(gen) / scale, y2 = near(gen) + far(gen) / scale;
        const segment s{x1, y1, x2, y2};
        use_clip(c);
        line(s.x1, s.y1, s.x2, s.y2);
        test::canvas want{c};
        test::reference_far_line(want, s.x1, s.y1, s.x2, s.y2);
        ASSERT_TRUE(matches(want)) << describe(s, c);
    }
}

// Lines with both ends on the screen take a path of their own; every length
// and slope up to the screen's size, both ways.
TEST_F(Reference, LinesWhollyOnTheScreen) {
    for (int dx = -639; dx <= 639; dx += 37)
        for (int dy = -479; dy <= 479; dy += 29) {
            const int x1 = dx < 0 ? 639 : 0, y1 = dy < 0 ? 479 : 0;
            const segment s{x1, y1, x1 + dx, y1 + dy};
            use_clip(test::whole_screen);
            line(s.x1, s.y1, s.x2, s.y2);
            test::canvas want;
            test::reference_line(want, s.x1, s.y1, s.x2, s.y2);
            ASSERT_TRUE(matches(want)) << describe(s, test::whole_screen);
        }
}

// Short lines take their pixels from a table: every one it holds and those
// just beyond it, both ways, at the screen's corners and in its middle.
TEST_F(Reference, EveryShortLine) {
    const int starts[][2] = {{0, 0}, {639, 479}, {0, 479}, {639, 0}, {320, 240}};
    for (int dx = -9; dx <= 9; ++dx)
        for (int dy = -9; dy <= 9; ++dy)
            for (const auto& p : starts) {
                const segment s{p[0], p[1], p[0] + dx, p[1] + dy};
                if (s.x2 < 0 || s.x2 > 639 || s.y2 < 0 || s.y2 > 479) continue;
                ASSERT_TRUE(matches_both_ways(test::whole_screen, s, test::reference_line))
                    << describe(s, test::whole_screen);
            }
}

struct round {
    int cx, cy, r;
};

// Circles cut by each edge of the clip, by two edges at a corner, by
// opposite edges, just touching an edge from inside and from outside, and
// large ones whose arc crosses only an edge or a corner.
std::vector<round> circles_over_edges(const test::rect& c) {
    const int mx = (c.l + c.r) / 2, my = (c.t + c.b) / 2;
    std::vector<round> out;
    for (const int r : {0, 1, 2, 7, 40, 150, 1024, 1025, 3000}) {
        const int centres[][2] = {{c.l, my},
                                  {c.r, my},
                                  {mx, c.t},
                                  {mx, c.b},
                                  {c.l + r, my},
                                  {c.r - r, my},
                                  {mx, c.t + r},
                                  {mx, c.b - r},
                                  {c.l - r, my},
                                  {c.r + r, my},
                                  {mx, c.t - r},
                                  {mx, c.b + r},
                                  {c.l - 1 - r, my},
                                  {c.r + 1 + r, my},
                                  {mx, c.t - 1 - r},
                                  {mx, c.b + 1 + r},
                                  {c.l + r / 2, c.t + r / 3},
                                  {c.r - r / 3, c.b - r / 2},
                                  {c.l, c.t},
                                  {c.r, c.b},
                                  {mx, my},
                                  {c.l + 3 - r, c.t + 5 - r}};
        for (const auto& p : centres) out.push_back({p[0], p[1], r});
    }
    // Flat arcs of large circles, near their top, bottom or side, through
    // one edge of the clip 300 pixels from the circle's axis, ...
    for (const int r : {1500, 1502, 3000}) {
        const int arcs[][2] = {{c.l - 300, my - 50 + r}, {c.r + 300, my - 50 + r},
                               {c.l - 300, my + 50 - r}, {c.r + 300, my + 50 - r},
                               {mx - 50 + r, c.t - 300}, {mx - 50 + r, c.b + 300},
                               {mx + 50 - r, c.t - 300}, {mx + 50 - r, c.b + 300}};
        for (const auto& p : arcs) out.push_back({p[0], p[1], r});
        // and through the points where the octants meet
        const int diagonal = r * 707 / 1000;
        out.push_back({mx - diagonal, my + diagonal, r});
        out.push_back({mx + diagonal, my - diagonal, r});
    }
    return out;
}

TEST_F(Reference, CirclesCutByEveryEdge) {
    for (const test::rect& c : clips) {
        for (const round& o : circles_over_edges(c)) {
            use_clip(c);
            circle(o.cx, o.cy, o.r);
            test::canvas want{c};
            test::reference_circle(want, o.cx, o.cy, o.r);
            ASSERT_TRUE(matches(want))
                << "circle (" << o.cx << ", " << o.cy << ") radius " << o.r << " in clip (" << c.l
                << ", " << c.t << ", " << c.r << ", " << c.b << ")";
        }
    }
}

}  // namespace
}  // namespace sagix
