#include "plot/table.h"

#include <string>

#include "support/device.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using Table = test::Sagix;
using test::drawn_by;
using test::grab;
using test::same_pixels;

// The expected pictures, drawn with the device's primitives in the order the
// grid is drawn (later lines and labels cover earlier ones).
void paper() {
    setfillstyle(1, 8);
    bar(160, 0, 639, 479);
}
void vline(int px) {
    setcolor(7);
    line(px, 0, px, 479);
}
void hline(int py) {
    setcolor(7);
    line(160, py, 639, py);
}
void label(int px, int py, const std::string& text) {
    setcolor(2);
    outtextxy(px, py, text.c_str());
}
void frame_border() {
    setcolor(0);
    rectangle(160, 0, 639, 479);
}
std::string units(int k) {
    return std::to_string(k) + ".00";
}

test::pixels table_picture() {
    table();
    return grab();
}

// Dark grey paper, light grey grid every 48 pixels from the origin at the top
// left, green labels 0.00 to 9.00 along both axes, black border.
TEST_F(Table, StartView) {
    const test::pixels got = table_picture();
    EXPECT_EQ(getpixel(300, 30), 8);  // paper
    EXPECT_EQ(getpixel(208, 30), 7);  // grid line
    EXPECT_EQ(getpixel(300, 48), 7);
    EXPECT_EQ(getpixel(160, 30), 0);  // border over the first lines
    EXPECT_EQ(getpixel(300, 0), 0);
    EXPECT_EQ(getpixel(639, 479), 0);
    EXPECT_EQ(getpixel(159, 30), 0);  // the panel side is not touched
    const test::pixels want = drawn_by([] {
        paper();
        for (int k = 0; k < 10; ++k) vline(160 + 48 * k), label(163 + 48 * k, 2, units(k));
        for (int k = 0; k < 10; ++k) hline(48 * k), label(163, 2 + 48 * k, units(k));
        frame_border();
    });
    EXPECT_TRUE(same_pixels(got, want));
}

// The lines keep the origin's phase; the x labels move with the origin and
// run off the right edge.
TEST_F(Table, OriginMovedRight) {
    orjx = 400;
    const test::pixels got = table_picture();
    const test::pixels want = drawn_by([] {
        paper();
        for (int k = 0; k < 10; ++k) vline(160 + 48 * k), label(403 + 48 * k, 2, units(k));
        for (int k = 0; k < 10; ++k) hline(48 * k), label(403, 2 + 48 * k, units(k));
        frame_border();
    });
    EXPECT_TRUE(same_pixels(got, want));
}

// With the origin left of the plot area the phase is -12: the first pass
// (x 148) draws no line, the labels 0.00 and 1.00 (x 103, 151) are skipped
// and there are no y labels at all.
TEST_F(Table, OriginMovedLeft) {
    orjx = 100;
    const test::pixels got = table_picture();
    const test::pixels want = drawn_by([] {
        paper();
        for (int k = 1; k <= 10; ++k) {
            vline(148 + 48 * k);
            if (k >= 2) label(103 + 48 * k, 2, units(k));
        }
        for (int k = 0; k < 10; ++k) hline(48 * k);
        frame_border();
    });
    EXPECT_TRUE(same_pixels(got, want));
    EXPECT_EQ(getpixel(196, 300), 7);
}

// With the origin above the screen the first lines and y labels lie at
// negative y; the device clips them, so 2.00 shows only its lower rows.
TEST_F(Table, OriginAboveTheScreen) {
    orjy = -100;
    const test::pixels got = table_picture();
    const test::pixels want = drawn_by([] {
        paper();
        for (int k = 0; k < 10; ++k) vline(160 + 48 * k), label(163 + 48 * k, -98, units(k));
        for (int k = 0; k <= 10; ++k) hline(-4 + 48 * k), label(163, -98 + 48 * k, units(k));
        frame_border();
    });
    EXPECT_TRUE(same_pixels(got, want));
}

TEST_F(Table, LabelsOffLeavesTheLines) {
    coords = 0;
    const test::pixels got = table_picture();
    const test::pixels want = drawn_by([] {
        paper();
        for (int k = 0; k < 10; ++k) vline(160 + 48 * k);
        for (int k = 0; k < 10; ++k) hline(48 * k);
        frame_border();
    });
    EXPECT_TRUE(same_pixels(got, want));
}

// A spacing of 0.1 pixel or less means no grid: the paper and the border
// only, in both modes.
TEST_F(Table, NoGridAtSmallSpacing) {
    for (int mode : {0, 1})
        for (float spacing : {0.0f, 0.09f, -48.0f}) {
            clear_device();
            pln_rad = mode;
            z_gridsize = spacing;
            border = 1;
            const test::pixels with_border = table_picture();
            EXPECT_TRUE(same_pixels(with_border, drawn_by([] { paper(), frame_border(); })))
                << mode << " " << spacing;
            clear_device();
            border = 0;
            const test::pixels without = table_picture();
            EXPECT_TRUE(same_pixels(without, drawn_by(paper))) << mode << " " << spacing;
        }
}

// The spoke for angle z runs to (400 + 240 sin z, 240 + 240 cos z) and its
// label stands at (400 + 240 cos z, 240 - 240 sin z). z accumulates in single
// precision, so there is a thirteenth pass: a spoke to (399, 479) over the
// first and the label 360.00 at (639, 240).
const struct {
    int ex, ey, lx, ly;
} spokes[] = {
    {400, 480, 640, 240}, {520, 447, 607, 119}, {607, 359, 519, 32},  {639, 239, 399, 0},
    {607, 119, 279, 32},  {520, 32, 192, 119},  {400, 0, 160, 239},   {280, 32, 192, 359},
    {192, 119, 279, 447}, {160, 239, 399, 479}, {192, 359, 519, 447}, {279, 447, 607, 360},
    {399, 479, 639, 240},
};

void polar_grid(bool radius_labels) {
    paper();
    for (int k = 1; k <= 4; ++k) {
        setcolor(7);
        circle(400, 240, 48 * k);
        if (radius_labels) label(400 + 48 * k, 242, units(k));
    }
    for (int k = 0; k < 13; ++k) {
        setcolor(7);
        line(400, 240, spokes[k].ex, spokes[k].ey);
        label(spokes[k].lx, spokes[k].ly, std::to_string(30 * k) + ".00");
    }
}

TEST_F(Table, PolarGrid) {
    pln_rad = 1;
    border = 0;  // so that 360.00 shows its first column at x 639
    const test::pixels got = table_picture();
    EXPECT_EQ(getpixel(399, 400), 7);  // on the thirteenth spoke only
    EXPECT_EQ(getpixel(448, 240), 7);  // circle of radius 48
    EXPECT_TRUE(same_pixels(got, drawn_by([] { polar_grid(true); })));

    clear_device();
    border = 1;
    const test::pixels framed = table_picture();
    EXPECT_TRUE(same_pixels(framed, drawn_by([] { polar_grid(true), frame_border(); })));
}

// The radius labels test the PLANE origin even in this mode.
TEST_F(Table, PolarGridWithThePlaneOriginLeftOfThePlot) {
    pln_rad = 1;
    orjx = 100;
    const test::pixels got = table_picture();
    EXPECT_TRUE(same_pixels(got, drawn_by([] { polar_grid(false), frame_border(); })));
}

// What table leaves set is what the next caller draws with.
TEST_F(Table, LeavesTheColourOfItsLastChoice) {
    const struct {
        int mode;
        float spacing;
        signed char border;
        int colour;
    } cases[] = {
        {0, 48, 1, 0}, {1, 48, 1, 0}, {0, 0, 1, 0}, {1, 0, 1, 0},  // the border's
        {0, 48, 0, 2}, {1, 48, 0, 2},                              // the labels'
        {0, 0, 0, 23}, {1, 0, 0, 14},                              // papercolor + 15 or pencolor
    };
    for (const auto& c : cases) {
        pln_rad = c.mode;
        z_gridsize = c.spacing;
        border = c.border;
        table();
        EXPECT_EQ(getcolor(), c.colour) << c.mode << " " << c.spacing << " " << int(c.border);
    }
    papercolor = 3, pencolor = 9, pln_rad = 0, z_gridsize = 0, border = 0;
    table();
    EXPECT_EQ(getcolor(), 18);
    pln_rad = 1;
    table();
    EXPECT_EQ(getcolor(), 9);
}

// Labels far from the origin stay readable and bounded in length.
TEST_F(Table, HugeLabelValuesAreDrawnWithoutTrouble) {
    zoom = 1e-30f;  // every step is 4.8e31 data units
    table();
    EXPECT_EQ(getpixel(208, 30), 7);
    zoom = 0;  // labels become inf and nan
    table();
    EXPECT_EQ(getpixel(208, 30), 7);
}

// No spacing, origin or view keeps a grid loop from ending: a step too small
// to move z ends the loop.
TEST_F(Table, ExtremeViewsFinish) {
    const struct {
        float spacing;
        int ox, oy;
    } views[] = {
        {0.11f, 160, 0},
        {1e30f, 160, 0},
        {3e38f, -2147483647 - 1, 2147483647},
        {48, 2147483647, -2147483647 - 1},
        {0.2f, -2147483647 - 1, -2147483647 - 1},
        {7, 2147483647, 2147483647},
        {1e9f, -1000000000, 1000000000},
    };
    for (int mode : {0, 1})
        for (const auto& w : views) {
            pln_rad = mode;
            z_gridsize = w.spacing;
            orjx = w.ox;
            orjy = w.oy;
            table();
            EXPECT_EQ(getcolor(), 0) << mode << " " << w.spacing;
        }
}

}  // namespace
}  // namespace sagix
