#include "plot/field.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/program.h"
#include "plot/glyph.h"
#include "plot/table.h"
#include "support/arrow.h"
#include "support/device.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using Field = test::Sagix;
using test::drawn_by;
using test::grab;
using test::same_in;
using test::same_pixels;

struct record {
    float x, y, u, v;
};

// Records 1.. from the list; n as the store keeps it.
void store(const std::vector<record>& records) {
    int k = 1;
    for (const record& r : records) x[k] = r.x, y[k] = r.y, u[k] = r.u, v[k] = r.v, ++k;
    n = k + 1;
}

// The browser's number and the six lines of the info box, drawn directly.
void panel(const char* number, const std::vector<std::string>& lines) {
    setfillstyle(1, 7);
    setcolor(0);
    bar(64, 278, 100, 286);
    outtextxy(64, 278, number);
    bar(2, 292, 156, 362);
    int row = 296;
    for (const std::string& l : lines) outtextxy(20, row, l.c_str()), row += 10;
}

int count_colour(const test::pixels& p, int c) {
    return static_cast<int>(std::count(p.begin(), p.end(), c));
}

const std::vector<std::string> zeros = {"X:     0.000", "Y:     0.000", "u:     0.000",
                                        "v:     0.000", "r:     0.000", "\xE9:     0.000"};

// The browser's number and the info box, leaving out the buttons beside them.
::testing::AssertionResult same_panel(const test::pixels& got, const test::pixels& want) {
    ::testing::AssertionResult number = same_in(got, want, {64, 278, 100, 286});
    if (!number) return number;
    return same_in(got, want, {2, 292, 156, 362});
}

TEST_F(Field, InfoShowsTheCurrentRecord) {
    const struct {
        int mode, current;
        record rec;
        const char* number;
        std::vector<std::string> lines;
    } cases[] = {
        {0,
         7,
         {1.5f, -2.25f, 3, 4},
         "   7",
         {"X:     1.500", "Y:    -2.250", "u:     3.000", "v:     4.000", "r:     5.000",
          "\xE9:    53.130"}},
        {1,
         7,
         {1.5f, -2.25f, 3, 4},
         "   7",
         {"R:     1.500", "\xE0:    -2.250", "u:     3.000", "v:     4.000", "r:     5.000",
          "\xE9:    53.130"}},
        {0,
         999,
         {0, 0, 1, -1},
         " 999",
         {"X:     0.000", "Y:     0.000", "u:     1.000", "v:    -1.000", "r:     1.414",
          "\xE9:   -45.000"}},
        {1,
         12,
         {2, 135, -1, -1},
         "  12",
         {"R:     2.000", "\xE0:   135.000", "u:    -1.000", "v:    -1.000", "r:     1.414",
          "\xE9:   225.000"}},
        // Longer than the box: the text runs past its right edge.
        {0,
         1,
         {1e11f, -1e10f, 0, 0},
         "   1",
         {"X:99999997952.000", "Y:-10000000000.000", "u:     0.000", "v:     0.000", "r:     0.000",
          "\xE9:     0.000"}},
    };
    for (const auto& c : cases) {
        clear_device();
        pln_rad = c.mode;
        oknum = c.current;
        x[c.current] = c.rec.x, y[c.current] = c.rec.y, u[c.current] = c.rec.u,
        v[c.current] = c.rec.v;
        info();
        EXPECT_EQ(getcolor(), 0);
        const test::pixels got = grab();
        EXPECT_TRUE(same_pixels(got, drawn_by([&] { panel(c.number, c.lines); }))) << c.lines[0];
    }
}

// Indices outside the arrays show as an empty record.
TEST_F(Field, InfoOutsideTheStoreShowsZeros) {
    const struct {
        int current;
        const char* number;
    } cases[] = {{5000, "5000"}, {2000, "2000"}, {-3, "  -3"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        clear_device();
        oknum = c.current;
        x[1999] = 9;  // the last slot, which none of these reads
        info();
        const test::pixels got = grab();
        EXPECT_TRUE(same_pixels(got, drawn_by([&] { panel(c.number, zeros); }))) << c.current;
    }
}

// With no records slot 1 is the first free slot: values left there are not
// drawn, though the panel shows them as the current record.
TEST_F(Field, NoRecordsDrawsOnlyTheInfoPanel) {
    x[1] = 4, y[1] = 3, u[1] = 1;
    disp_q();
    EXPECT_EQ(getcolor(), 0);
    const test::pixels got = grab();
    const std::vector<std::string> left = {"X:     4.000", "Y:     3.000", "u:     1.000",
                                           "v:     0.000", "r:     1.000", "\xE9:     0.000"};
    EXPECT_TRUE(same_pixels(got, drawn_by([&] { panel("   1", left); })));
}

// Every record 1 .. n - 2 in the pen colour; the free slot n - 1 is not a
// record even when it holds values.
TEST_F(Field, DispQDrawsEveryRecordInThePenColour) {
    store({{4, 3, 1, 0.5f}, {6, 6, -1, 0.5f}, {8, 2, 0, -1}});
    x[n - 1] = 5, y[n - 1] = 8, u[n - 1] = 1, v[n - 1] = 1;
    pencolor = 12;
    disp_q();
    EXPECT_EQ(i, n - 1);
    const test::pixels got = grab();
    const test::pixels want = drawn_by([] {
        setcolor(12);
        ok(4, 3, 1, 0.5f);
        ok(6, 6, -1, 0.5f);
        ok(8, 2, 0, -1);
    });
    EXPECT_TRUE(same_in(got, want, test::plot_area));
}

// It draws over what is there and does not clear it.
TEST_F(Field, DispQDrawsOverThePicture) {
    store({{4, 3, 1, 0.5f}});
    table();
    putpixel(600, 400, 13);
    disp_q();
    EXPECT_EQ(getpixel(600, 400), 13);
    EXPECT_EQ(getpixel(300, 30), 8);
}

// A RADIAL record is a radius and an angle in degrees about (400, 240).
TEST_F(Field, RadialRecordsArePlacedByRadiusAndAngle) {
    pln_rad = 1;
    store({{2, 90, 1, 0}});
    disp_q();
    const test::pixels want = drawn_by([] {
        test::draw_arrow(14, 1, {400, 144, 448, 144, 445, 141, 445, 146});
    });
    EXPECT_TRUE(same_in(grab(), want, test::plot_area));
}

// Only radii strictly between rmin and rmax are drawn, and only in RADIAL
// mode.
TEST_F(Field, RadiusFilter) {
    const struct {
        int mode;
        float lo, hi;
        bool drawn;
    } cases[] = {
        {1, 0, 10000, true},  {1, 2.9f, 3.1f, true}, {1, 0, 3, false},
        {1, 3, 10000, false}, {1, 4, 2, false},      {0, 4, 2, true},
    };
    for (const auto& c : cases) {
        clear_device();
        pln_rad = c.mode;
        rmin = c.lo, rmax = c.hi;
        store({{3, 0, 1, 0}});
        disp_q();
        EXPECT_EQ(getpixel(c.mode ? 544 + 10 : 304 + 10, c.mode ? 240 : 0) == 14, c.drawn)
            << c.mode << " " << c.lo << " " << c.hi;
    }
}

// The browser: the current arrow is drawn again in the pen colour, the next
// one in pencolor + 2, and the info panel follows. With pen colour 14 the
// highlight is colour 16, which shows as black.
TEST_F(Field, NextAndPrevMoveTheHighlight) {
    const std::vector<record> recs = {{4, 3, 1, 0.5f}, {6, 6, -1, 0.5f}, {8, 2, 0, -1}};
    store(recs);
    auto picture = [&](int lit) {
        table();
        setcolor(14);
        for (const record& r : recs) ok(r.x, r.y, r.u, r.v);
        setcolor(0);
        ok(recs[lit - 1].x, recs[lit - 1].y, recs[lit - 1].u, recs[lit - 1].v);
    };
    const test::pixels second_lit = drawn_by([&] { picture(2); });
    const test::pixels first_lit = drawn_by([&] { picture(1); });
    const std::vector<std::string> second = {"X:     6.000", "Y:     6.000", "u:    -1.000",
                                             "v:     0.500", "r:     1.118", "\xE9:   153.435"};
    const test::pixels second_panel = drawn_by([&] { panel("   2", second); });

    clear_device();
    table();
    disp_q();
    next();
    EXPECT_EQ(oknum, 2);
    EXPECT_EQ(script::clock_ms(), 100);
    const test::pixels after_next = grab();
    EXPECT_TRUE(same_in(after_next, second_lit, test::plot_area));
    EXPECT_TRUE(same_panel(after_next, second_panel));

    prev();
    EXPECT_EQ(oknum, 1);
    EXPECT_TRUE(same_in(grab(), first_lit, test::plot_area));
}

TEST_F(Field, HighlightOfPenColourFifteenShowsBlue) {
    pencolor = 15;
    store({{4, 3, 1, 0}, {4, 6, 1, 0}});
    next();
    EXPECT_EQ(getpixel(380, 288), 1);  // on the shaft of record 2
    EXPECT_EQ(getpixel(380, 144), 15);
}

// At either end the current arrow loses its highlight, the record stays, the
// info panel is left alone; the pause and the button release still happen.
TEST_F(Field, BrowserStopsAtOneAndNineHundredNinetyNine) {
    for (int end : {1, 999}) {
        clear_device();
        script::reset();
        oknum = end;
        x[end] = 4, y[end] = 3, u[end] = 1, v[end] = 0;
        n = 1000;
        setfillstyle(1, 5);
        bar(2, 292, 156, 362);  // a marker in the info box
        if (end == 1)
            prev();
        else
            next();
        EXPECT_EQ(oknum, end);
        EXPECT_EQ(script::clock_ms(), 100);
        EXPECT_EQ(getpixel(100, 300), 5);
        EXPECT_EQ(getpixel(380, 144), 14);  // drawn in the pen colour
        const int bx = end == 1 ? 0 : 120;
        EXPECT_EQ(getpixel(bx, 276), 15);  // the button raised again
        EXPECT_EQ(getpixel(bx + 38, 287), 8);
    }
}

// Past the last record the browser walks into empty slots: nothing is drawn
// and the panel shows zeros.
TEST_F(Field, NextPastTheLastRecord) {
    store({{4, 3, 1, 0}});
    oknum = 1;
    disp_q();
    const test::pixels before = grab();
    next();
    EXPECT_EQ(oknum, 2);
    const test::pixels got = grab();
    EXPECT_TRUE(same_in(got, before, test::plot_area));
    EXPECT_TRUE(same_panel(got, drawn_by([] { panel("   2", zeros); })));
}

// A record the filter leaves out is not highlighted, but the browser stops on
// it and the panel shows it.
TEST_F(Field, FilteredRadialRecordIsShownInThePanelOnly) {
    pln_rad = 1;
    rmax = 3;
    store({{2, 0, 1, 0}, {3, 90, 1, 0}});
    disp_q();
    const test::pixels before = grab();
    next();
    EXPECT_EQ(oknum, 2);
    const test::pixels got = grab();
    EXPECT_TRUE(same_in(got, before, test::plot_area));
    const std::vector<std::string> second = {"R:     3.000", "\xE0:    90.000", "u:     1.000",
                                             "v:     0.000", "r:     1.000",    "\xE9:     0.000"};
    EXPECT_TRUE(same_panel(got, drawn_by([&] { panel("   2", second); })));
}

TEST_F(Field, DispShowsItsButtonPressedAndDrawsOverThePicture) {
    store({{4, 3, 1, 0}});
    putpixel(600, 400, 13);
    disp();
    EXPECT_EQ(script::clock_ms(), 50);
    EXPECT_EQ(getpixel(600, 400), 13);
    EXPECT_EQ(getpixel(380, 144), 14);
    EXPECT_EQ(getpixel(0, 39), 15);  // DISP raised again
    EXPECT_EQ(getpixel(38, 50), 8);
}

// n and oknum are kept in range by the commands, but reading is bounded by
// the arrays whatever they hold.
TEST_F(Field, CountsOutsideTheStoreReadOnlyTheArrays) {
    for (int count : {INT_MIN, -5, 0, 1, 2001, 100000, INT_MAX}) {
        n = count;
        disp_q();
        EXPECT_LE(i, slots);
    }
    for (int current : {-10, 0, 1999, 2000, 5000}) {
        n = 2000;
        oknum = current;
        next();
        oknum = current;
        prev();
    }
}

// Heads and start circles are not held back by the glyphs' left margin; the
// plot's drawing keeps them off the panel all the same, and the plot area
// shows exactly what the arrows draw there. (0.125, 9) at the start view
// starts at screen x 166 and points up, one head stroke running to x 127;
// after ORJ the heads and circles are 2.5 times as large.
TEST_F(Field, ArrowsNearTheLeftEdgeLeaveThePanelAlone) {
    constexpr test::rect panel_side{0, 0, 159, 479};
    const struct {
        const char* name;
        float sca;
        std::vector<record> recs;
    } cases[] = {
        {"start view", 50.0f, {{0.125f, 9, 0, 1}}},
        {"after ORJ", 20.0f, {{0.3f, 5, 0, 1}, {1, 1, 0, -1}, {3, 7, -1, 0.25f}}},
    };
    for (const auto& c : cases) {
        reset_state();
        clear_device();
        setup();
        sca = c.sca;
        store(c.recs);
        const auto unclipped = [&] {
            setcolor(pencolor);
            for (const record& r : c.recs) ok(r.x, r.y, r.u, r.v);
        };
        ASSERT_GT(count_colour(drawn_by(panel_side, unclipped), pencolor), 0) << c.name;
        info();
        const test::pixels panel_before = grab(panel_side);

        repaint();
        EXPECT_TRUE(same_pixels(grab(panel_side), panel_before, panel_side)) << c.name;
        EXPECT_TRUE(test::shows(test::plot_area, drawn_by(test::plot_area,
                                                          [&] {
                                                              table();
                                                              unclipped();
                                                          })))
            << c.name;
    }
}

}  // namespace
}  // namespace sagix
