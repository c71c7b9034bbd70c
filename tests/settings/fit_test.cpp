// The F and Y keys of the command loop: the view fitted to the records, and
// the y axis turned upward, with drawing, the read-out and SAVE following.
#include "settings/fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "core/program.h"
#include "plot/field.h"
#include "records/draw.h"
#include "settings/view.h"
#include "state/view_transform.h"
#include "support/panel.h"
#include "support/temp_dir.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

void store(std::initializer_list<std::array<float, 4>> records) {
    clear_store();
    for (const auto& r : records) {
        x[n - 1] = r[0], y[n - 1] = r[1], u[n - 1] = r[2], v[n - 1] = r[3];
        ++n;
    }
    oknum = n - 1;
}

// Pen-colour pixels of the plot area: how many, and how many lie outside
// the margin of 16 pixels the fit keeps.
struct ink {
    int inside = 0, outside = 0;
};
ink pen_pixels() {
    ink k;
    for (int py = 0; py < 480; ++py)
        for (int px = 160; px < 640; ++px)
            if (getpixel(px, py) == pencolor)
                ++(px >= 176 && px <= 623 && py >= 16 && py <= 463 ? k.inside : k.outside);
    return k;
}

class Keys : public test::Sagix {
   protected:
    void SetUp() override {
        test::Sagix::SetUp();
        setup();
        mouse_on();
    }
};

TEST_F(Keys, FFitsThePlaneAfterAPanAndOrjGoesBackToTheStartView) {
    store({{2, 3, 1, 0}, {6, 9, 0, -1}, {4, 5, 1, 1}});
    orjx = -2000, orjy = 1500;  // far off, as after a pan
    repaint();
    EXPECT_EQ(pen_pixels().inside, 0);
    script::shortcut('F');
    EXPECT_THROW(check_mouse(), script::script_end);
    const ink fitted = pen_pixels();
    EXPECT_GT(fitted.inside, 100);
    EXPECT_EQ(fitted.outside, 0);
    EXPECT_EQ(xsca, ysca);
    EXPECT_EQ(zoom, 480 / xsca);
    // Centred: the box of what is drawn has its middle within a pixel and
    // a half of the plot area's, (399.5, 239.5).
    int x1 = 640, y1 = 480, x2 = 0, y2 = 0;
    for (int py = 0; py < 480; ++py)
        for (int px = 160; px < 640; ++px)
            if (getpixel(px, py) == pencolor)
                x1 = std::min(x1, px), x2 = std::max(x2, px), y1 = std::min(y1, py),
                y2 = std::max(y2, py);
    EXPECT_LE(std::fabs((x1 + x2) / 2.0 - 399.5), 1.5) << x1 << " " << x2;
    EXPECT_LE(std::fabs((y1 + y2) / 2.0 - 239.5), 1.5) << y1 << " " << y2;

    orj();
    EXPECT_EQ(orjx, 160);
    EXPECT_EQ(orjy, 0);
    EXPECT_EQ(zoom, 48.0f);
}

TEST_F(Keys, FFitsRadialByTheScaleAlone) {
    pln_rad = 1;
    store({{30, 0, 1, 0}, {40, 90, 0, 1}, {35, 200, -1, 0}});
    const int held_x = orjx, held_y = orjy;
    script::shortcut('f');
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_EQ(orjx, held_x);
    EXPECT_EQ(orjy, held_y);
    const ink fitted = pen_pixels();
    EXPECT_GT(fitted.inside, 10);
    EXPECT_EQ(fitted.outside, 0);
    // Radius 40 straight up from the centre (400, 240) is the farthest start.
    EXPECT_LE(40 * zoom, 224);
    EXPECT_GT(40 * zoom, 224 / 1.5);
}

TEST_F(Keys, FWithNoRecordsChangesNothing) {
    script::shortcut('F');
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_EQ(zoom, 48.0f);
    EXPECT_EQ(orjx, 160);
    EXPECT_EQ(xsca, 10.0f);
}

// u = -y, v = x about (4, -4) turns counter-clockwise once y grows upward.
// The record at data (6, -4) has v = 2: in the start view with y down its
// tip would be drawn 96 pixels above a start point in the row 192, which the
// field's y grows away from; with y up the start stands in row 192 and the
// tip goes up, the way the rotation turns.
TEST_F(Keys, YTurnsTheAxisUpAndBack) {
    store({{6, -4, 0, 2}});
    script::shortcut('Y');
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_TRUE(y_up);
    const int sx = 160 + 6 * 48, sy = 4 * 48;  // (448, 192)
    EXPECT_EQ(getpixel(sx + 19, sy), 14);      // the start circle
    EXPECT_EQ(getpixel(sx, sy - 50), 14);      // the shaft, upward
    EXPECT_NE(getpixel(sx, sy + 50), 14);
    script::reset();
    script::shortcut('y');
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_FALSE(y_up);
}

// In the start view the press at (208, 96) is data (1, -2) with y up, and
// the end at (256, 48) is (2, -1): the vector goes up the screen, v = 1.
TEST_F(Keys, DrawingAndTheReadOutFollowTheAxis) {
    y_up = true;
    double dx = 0, dy = 0;
    pixel_to_data(208, 96, dx, dy);
    EXPECT_EQ(dx, 1.0);
    EXPECT_EQ(dy, -2.0);
    mouse = {208, 96};
    press = {true, 0, true, true};  // the press that started the drawing, taken
    script::sample(208, 96, 1);
    script::sample(256, 48, 1);
    script::sample(256, 48, 0);
    draw();
    ASSERT_EQ(n, 3);
    EXPECT_EQ(x[1], 1.0f);
    EXPECT_EQ(y[1], -2.0f);
    EXPECT_EQ(u[1], 1.0f);
    EXPECT_EQ(v[1], 1.0f);
}

}  // namespace
}  // namespace sagix
