/*
 * Feeds scripted pointer readings to the mouse routines and checks the position they store, the
 * buttons they return and the read-out they draw. mclick takes readings from the queue until one
 * has a button down, and redraws the read-out on the way when both coordinates differ from the
 * previous reading. That previous position lives in the global mouse, so what a test expects on
 * screen depends on the readings before it.
 */
#include "ui/mouse.h"

#include "platform/graphics.h"
#include "state/state.h"
#include "support/device.h"
#include "support/fixture.h"
#include "support/pieces.h"

namespace sagix {
namespace {

using Mouse = test::Sagix;

using test::grab;
using test::same_pixels;

// What the read-out with these two lines looks like on a black screen.
test::pixels readout(const char* x_line, const char* y_line) {
    return test::readout_screen(x_line, y_line);
}

struct view_case {
    int orjx, orjy;
    float zoom;
    int px, py;
    const char* x_line;
    const char* y_line;
};

TEST_F(Mouse, ReadOutShowsThePointerInDataUnits) {
    // Numbers have three decimals in a field of six: (161 - 160) / 48 gives " 0.021", while (200 -
    // 2669) / 2 gives "-1234.500" and outgrows the field.
    const view_case cases[] = {
        {160, 0, 48.0f, 208, 96, "X: 1.000", "Y: 2.000"},
        {160, 0, 48.0f, 160, 96, "X: 0.000", "Y: 0.000"},  // the plot area's first column
        {160, 0, 48.0f, 161, 96, "X: 0.021", "Y: 2.000"},
        {160, 0, 48.0f, 5, 300, "X: 0.000", "Y: 0.000"},  // over the panel
        {160, 0, 48.0f, 639, 479, "X: 9.979", "Y: 9.979"},
        {2669, 0, 2.0f, 200, 100, "X:-1234.500", "Y:50.000"},  // wider than 6, printed in full
        {400, 240, -4.0f, 300, 300, "X:25.000", "Y:-15.000"},
        {160, 0, 0.0f, 300, 200, "X: 0.000", "Y: 0.000"},  // zoomed out to nothing
    };
    for (const view_case& c : cases) {
        clear_device();
        script::reset();
        // Puts mouse back to (0, 0), so the single reading counts as a move in both directions;
        // the second case shares row 96 with the first and would otherwise draw nothing. It must
        // come before the view is set, as it resets that too.
        reset_state();
        orjx = c.orjx;
        orjy = c.orjy;
        zoom = c.zoom;
        script::sample(c.px, c.py, 1);
        EXPECT_EQ(mclick(), 1);
        EXPECT_EQ(mouse.x, c.px);
        EXPECT_EQ(mouse.y, c.py);
        EXPECT_STREQ(s, c.y_line);
        EXPECT_TRUE(same_pixels(grab(), readout(c.x_line, c.y_line))) << c.px << "," << c.py;
    }
}

TEST_F(Mouse, OnlyAMoveInBothDirectionsRedrawsTheReadOut) {
    script::sample(208, 96);
    script::sample(256, 96);  // across only
    script::sample(256, 48);  // up only
    // No reading has a button down, so the wait runs off the end of the script. The position has
    // followed all three readings, but the read-out still shows the first.
    EXPECT_THROW(mclick(), script::script_end);
    EXPECT_EQ(mouse.x, 256);
    EXPECT_EQ(mouse.y, 48);
    EXPECT_TRUE(same_pixels(grab(), readout("X: 1.000", "Y: 2.000")));

    script::sample(304, 144, 1);
    EXPECT_EQ(mclick(), 1);
    EXPECT_TRUE(same_pixels(grab(), readout("X: 3.000", "Y: 3.000")));
}

// The previous position is whatever reading came last, get_mousexy's too.
TEST_F(Mouse, ReadOutStaysWhenThePointerIsWhereTheLastReadingFoundIt) {
    script::sample(300, 200, 3);
    get_mousexy();
    EXPECT_EQ(mouse.x, 300);
    EXPECT_EQ(mouse.y, 200);
    // Straight down from (300, 200), so nothing is drawn; measured from the start position (0, 0)
    // it would be a move in both directions.
    script::sample(300, 250, 1);
    EXPECT_EQ(mclick(), 1);
    EXPECT_EQ(test::lit_pixels(), 0);
}

TEST_F(Mouse, ReturnsTheThreeButtonBitsOnly) {
    const int cases[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4},     {5, 5},
                            {6, 6}, {7, 7}, {9, 1}, {0x104, 4}, {0xFF, 7}};
    for (const auto& c : cases) {
        script::reset();
        reset_state();
        script::sample(300, 200, c[0]);
        EXPECT_EQ(mclick(), c[1]) << c[0];
    }
    // Higher bits alone do not end the wait: 8 and 0x70 are read and passed over, and 2 returns.
    script::reset();
    script::sample(300, 200, 8);
    script::sample(300, 200, 0x70);
    script::sample(300, 200, 2);
    EXPECT_EQ(mclick(), 2);
    EXPECT_EQ(script::samples_left(), 0);
}

TEST_F(Mouse, AButtonAlreadyHeldReturnsAfterOneReading) {
    script::sample(300, 200, 1);
    script::sample(310, 210, 0);
    EXPECT_EQ(mclick(), 1);
    EXPECT_EQ(script::samples_left(), 1);
    EXPECT_EQ(mouse.x, 300);
    EXPECT_EQ(mouse.y, 200);
}

TEST_F(Mouse, WaitLeavesBlackTextOnLightGreySet) {
    setcolor(5);
    setfillstyle(1, 3);
    // The reading matches this position, so no read-out is drawn and the colours must come from
    // the wait itself.
    mouse = {300, 200};
    script::sample(300, 200, 1);
    mclick();
    EXPECT_EQ(getcolor(), 0);
    // The fill colour is read back by painting one pixel with it.
    bar(600, 470, 600, 470);
    EXPECT_EQ(getpixel(600, 470), 7);
}

TEST_F(Mouse, HideAndShowNest) {
    init_mouse();
    EXPECT_EQ(script::visibility(), -1);
    mouse_on();
    EXPECT_EQ(script::visibility(), 0);
    mouse_off();
    mouse_off();
    mouse_on();
    EXPECT_EQ(script::visibility(), -1);  // hide, hide, show: still hidden
    mouse_on();
    EXPECT_EQ(script::visibility(), 0);
    mouse_on();
    EXPECT_EQ(script::visibility(), 0);  // a show while seen changes nothing
    mouse_off();
    EXPECT_EQ(script::visibility(), -1);  // so the next hide hides
    mouse_on();
    // Called with the cursor shown, so the -1 that follows is the work of init_mouse.
    init_mouse();
    EXPECT_EQ(script::visibility(), -1);
}

TEST_F(Mouse, WrappersPassPositionsThrough) {
    set_mouse(70, 73);
    EXPECT_EQ(script::set_x(), 70);
    EXPECT_EQ(script::set_y(), 73);
    script::sample(12, 34, 3);
    get_mousexy();
    EXPECT_EQ(mouse.x, 12);
    EXPECT_EQ(mouse.y, 34);
    // Both coordinates moved, yet get_mousexy, unlike mclick, draws no read-out.
    EXPECT_EQ(test::lit_pixels(), 0);
}

}  // namespace
}  // namespace sagix
