#include "settings/view.h"

#include <cfloat>
#include <climits>
#include <vector>

#include "core/program.h"
#include "platform/driver.h"
#include "plot/field.h"
#include "plot/table.h"
#include "settings/limits.h"
#include "settings/options.h"
#include "settings/rows.h"
#include "support/panel.h"

namespace sagix {
namespace {

using View = test::Settings;

struct zoom_case {
    const char* name;
    void (*command)();
    int orjx, orjy;
    float zoom;
};

TEST_F(View, ZoomStepsFromTheStartValues) {
    const zoom_case cases[] = {{"Z+", zoom_in, 135, -25, 53.0f}, {"Z-", zoom_out, 185, 25, 43.0f}};
    for (const zoom_case& c : cases) {
        reset_state();
        script::reset();
        c.command();
        EXPECT_EQ(orjx, c.orjx) << c.name;
        EXPECT_EQ(orjy, c.orjy) << c.name;
        EXPECT_EQ(zoom, c.zoom) << c.name;
        EXPECT_EQ(z_gridsize, c.zoom) << c.name;
        EXPECT_EQ(sca, 50.0f) << c.name;
        EXPECT_EQ(script::clock_ms(), 50) << c.name;
    }
}

TEST_F(View, ZoomInThenOutRestoresTheViewWhenHalfTheStepBaseIsWhole) {
    zoom_in();
    zoom_out();
    EXPECT_EQ(orjx, 160);
    EXPECT_EQ(orjy, 0);
    EXPECT_EQ(zoom, 48.0f);
    EXPECT_EQ(z_gridsize, 48.0f);
    EXPECT_EQ(script::visibility(), 0);
}

TEST_F(View, BothScalesAtThreeLeaveTheOriginOnePixelOffAfterZoomInAndOut) {
    script::enter("3");
    x_sca();
    EXPECT_EQ(sca, 50.0f);  // 3 is below the Y scale of 10: stored only
    script::enter("3");
    y_sca();
    ASSERT_EQ(sca, 15.0f);
    ASSERT_EQ(orjx, 160);
    zoom_in();
    EXPECT_EQ(orjx, 152);
    EXPECT_EQ(orjy, -7);
    EXPECT_EQ(zoom, 161.5f);
    zoom_out();
    EXPECT_EQ(orjx, 159);
    EXPECT_EQ(orjy, 0);
    EXPECT_EQ(zoom, 160.0f);
}

struct move_case {
    const char* name;
    void (*first)();
    void (*back)();
    int orjx, orjy;  // after the first move
};

TEST_F(View, EachMoveShiftsOneCoordinateByTenAndItsOppositeUndoesIt) {
    const move_case cases[] = {{"/\\", move_up, move_down, 160, 10},
                               {"\\/", move_down, move_up, 160, -10},
                               {"<", move_left, move_right, 170, 0},
                               {">", move_right, move_left, 150, 0}};
    for (const move_case& c : cases) {
        reset_state();
        script::reset();
        init_mouse();
        mouse_on();
        c.first();
        EXPECT_EQ(orjx, c.orjx) << c.name;
        EXPECT_EQ(orjy, c.orjy) << c.name;
        EXPECT_EQ(zoom, 48.0f) << c.name;
        EXPECT_EQ(script::visibility(), 0) << c.name;
        EXPECT_EQ(script::clock_ms(), 50) << c.name;
        c.back();
        EXPECT_EQ(orjx, 160) << c.name;
        EXPECT_EQ(orjy, 0) << c.name;
    }
}

TEST_F(View, TheOriginStopsAtTheEdgeOfTheIntRange) {
    orjx = INT_MAX - 3;
    orjy = INT_MIN + 3;
    move_left();
    move_down();
    EXPECT_EQ(orjx, INT_MAX);
    EXPECT_EQ(orjy, INT_MIN);
    orjx = 0;
    sca = 1e30f;
    zoom_in();
    EXPECT_EQ(orjx, INT_MIN);
    EXPECT_EQ(orjy, INT_MIN);
    EXPECT_EQ(zoom, 48.0f + 1e29f);
}

TEST_F(View, ZoomOutStopsBeforeZoomReachesZero) {
    for (int k = 0; k < 9; ++k) zoom_out();
    ASSERT_EQ(zoom, 3.0f);
    ASSERT_EQ(orjx, 385);
    ASSERT_EQ(orjy, 225);
    const long long before = script::clock_ms();
    zoom_out();  // 3 - 5 would be -2
    EXPECT_EQ(zoom, 3.0f);
    EXPECT_EQ(orjx, 385);
    EXPECT_EQ(orjy, 225);
    EXPECT_EQ(z_gridsize, 3.0f);
    EXPECT_EQ(script::clock_ms(), before + 50);  // the press still shows
    EXPECT_EQ(script::visibility(), 0);
    EXPECT_EQ(getpixel(95, ly + 40), 15);  // released: lit edge on top
    EXPECT_EQ(getpixel(123, ly + 51), 8);

    orj();  // step 2: the 24th press would give exactly 0
    for (int k = 0; k < 23; ++k) zoom_out();
    ASSERT_EQ(zoom, 2.0f);
    const int x_before = orjx;
    zoom_out();
    EXPECT_EQ(zoom, 2.0f);
    EXPECT_EQ(orjx, x_before);
}

TEST_F(View, ZoomInThatWouldNotBeFiniteChangesNothing) {
    zoom = FLT_MAX;
    sca = FLT_MAX;
    zoom_in();
    EXPECT_EQ(zoom, FLT_MAX);
    EXPECT_EQ(orjx, 160);
    EXPECT_EQ(orjy, 0);
    EXPECT_EQ(z_gridsize, 48.0f);
    EXPECT_EQ(script::visibility(), 0);
}

struct pan_case {
    const char* name;
    std::vector<MouseState> readings;  // after the one at the centre
    int orjx, orjy;
    int redraws;  // each redraw pauses 10 ms
};

TEST_F(View, PanFollowsThePointerFourTimesAsFastTheOtherWay) {
    const pan_case cases[] = {
        {"5 right, 5 down", {{0, 325, 245}, {1, 325, 245}}, 140, -20, 1},
        {"horizontal only", {{0, 330, 240}, {1, 330, 240}}, 120, 0, 0},
        {"vertical, then both", {{0, 320, 250}, {0, 310, 260}, {1, 310, 260}}, 200, -80, 1},
        {"pressed at once", {{1, 320, 240}}, 160, 0, 0},
        {"pressed after a move", {{2, 300, 220}}, 240, 80, 1},
        {"to the far corner", {{0, 0, 0}, {0, 639, 479}, {4, 639, 479}}, 160 - 1276, -956, 2},
    };
    for (const pan_case& c : cases) {
        reset_state();
        script::reset();
        init_mouse();
        mouse_on();
        script::sample(320, 240);
        for (const MouseState& m : c.readings) script::sample(m.x, m.y, m.buttons);
        pan();
        EXPECT_EQ(orjx, c.orjx) << c.name;
        EXPECT_EQ(orjy, c.orjy) << c.name;
        EXPECT_EQ(script::samples_left(), 0) << c.name;
        EXPECT_EQ(script::clock_ms(), 50 + 200 + 10 * c.redraws + 200) << c.name;
        EXPECT_EQ(script::set_x(), 70) << c.name;
        EXPECT_EQ(script::set_y(), ly + 60) << c.name;
        EXPECT_EQ(script::visibility(), 0) << c.name;
        EXPECT_EQ(getpixel(65, ly + 53), 15) << c.name;  // released
    }
}

TEST_F(View, PanAlongOneAxisLeavesThePlotAsItWas) {
    table();
    disp_q();
    const test::pixels plot = test::grab(test::plot_area);
    const std::uint32_t version = frame_version();
    script::sample(320, 240);
    script::sample(320, 230);
    script::sample(320, 230, 1);
    pan();
    EXPECT_EQ(orjx, 160);
    EXPECT_EQ(orjy, 40);
    // Not redrawn: only the pan button was drawn.
    EXPECT_TRUE(test::same_pixels(test::grab(test::plot_area), plot, test::plot_area));
    EXPECT_NE(frame_version(), version);
    EXPECT_EQ(script::clock_ms(), 450);
}

TEST_F(View, OrjPutsTheViewBackAndLeavesTheRowsAsTheyWere) {
    grid_size();  // the grid switched off
    ASSERT_EQ(z_gridsize, 0.0f);
    orjx = -40;
    orjy = 300;
    zoom = 7.5f;
    sca = 125.0f;
    arsize = 9;
    veclen = 6;
    xsca = 25.0f;
    ysca = 3.0f;
    rmin = 2.0f;
    rmax = 30.0f;
    vmin = 4.0f;
    pln_rad = 1;
    pencolor = 3;
    border = 0;
    n = 5;
    oknum = 3;
    const int visible = script::visibility();
    const long long before = script::clock_ms();
    orj();
    EXPECT_EQ(gridsize, 1.0f);
    EXPECT_EQ(orjx, 160);
    EXPECT_EQ(orjy, 0);
    EXPECT_EQ(arsize, 4);
    EXPECT_EQ(veclen, 1);
    EXPECT_EQ(zoom, 48.0f);
    EXPECT_EQ(z_gridsize, 48.0f);
    EXPECT_EQ(xsca, 10.0f);
    EXPECT_EQ(ysca, 10.0f);
    EXPECT_EQ(sca, 20.0f);
    EXPECT_EQ(rmin, 2.0f);
    EXPECT_EQ(rmax, 30.0f);
    EXPECT_EQ(vmin, 4.0f);
    EXPECT_EQ(pln_rad, 1);
    EXPECT_EQ(pencolor, 3);
    EXPECT_EQ(border, 0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(oknum, 3);
    EXPECT_EQ(script::visibility(), visible);
    EXPECT_EQ(script::clock_ms(), before + 50);
    EXPECT_EQ(getpixel(95, ly + 66), 15);  // released

    zoom_in();  // the step base ORJ set
    EXPECT_EQ(orjx, 150);
    EXPECT_EQ(orjy, -10);
    EXPECT_EQ(zoom, 50.0f);
    EXPECT_TRUE(test::row_shows(ly + 106, "Grid Size : Off"));
}

// ORJ leaves no count of its own: every run sets sca to 20, and the reading
// after it puts sca back and counts one.
int orj_runs;
void count_orj() {
    if (sca == 20.0f) {
        ++orj_runs;
        sca = 50.0f;
    }
}

struct button_case {
    const char* name;
    button held;
    int (*runs)();  // how many times the command ran, read from the variables
};

const button_case view_buttons[] = {
    {"Z+", button::zoom_in, [] { return static_cast<int>((zoom - 48.0f) / 5.0f); }},
    {"\\/", button::move_down, [] { return -orjy / 10; }},
    {"ORJ", button::orj, [] { return orj_runs; }},
};

struct duration_case {
    int ms;    // how long the press is held
    int runs;  // how many times its command runs
};

// A click runs its command once, whatever it lasts up to the autorepeat
// delay; a press held longer repeats it at the pace of its 50 ms press. The
// 1.5 s press repeats from 400 ms on, every 52 ms (the press and the two
// readings of a pass), while it lasts: 23 runs in all.
TEST_F(View, APressRunsItsCommandOnceUnlessHeldPastTheAutorepeatDelay) {
    const duration_case durations[] = {{20, 1}, {60, 1}, {100, 1}, {150, 1}, {300, 1}, {1500, 23}};
    for (const button_case& b : view_buttons) {
        for (const duration_case& d : durations) {
            reset_state();
            script::reset();
            init_mouse();
            mouse_on();
            orj_runs = 0;
            script::on_read(count_orj);
            test::hold_for(b.held, d.ms);
            EXPECT_THROW(check_mouse(), script::script_end) << b.name << " " << d.ms;
            script::on_read(nullptr);
            EXPECT_EQ(b.runs(), d.runs) << b.name << " " << d.ms;
        }
    }
}

TEST_F(View, AHeldColourRowStepsOnceAClickAndRepeatsWhenHeld) {
    const duration_case durations[] = {{300, 1}, {1000, 4}};
    for (const duration_case& d : durations) {
        reset_state();
        script::reset();
        test::hold_for(button::pen_color, d.ms);
        EXPECT_THROW(check_mouse(), script::script_end) << d.ms;
        EXPECT_EQ(pencolor, (14 + d.runs) % 16) << d.ms;  // 14, 15, 0, 1, 2
    }
}

}  // namespace
}  // namespace sagix

namespace sagix {
namespace {

struct wheel_case {
    const char* name;
    int mode;  // pln_rad
    int px, py, notches;
    int orjx, orjy;
    float zoom;
};

// From the start view (origin (160, 0), zoom 48, sca 50): in PLANE mode over
// the plot area the data point under the pointer stays under it, to the
// nearest pixel of the origin; in RADIAL mode and over the panel a notch is
// a press of Z+ or Z- with its own shift.
TEST_F(View, TheWheelZoomsAboutTheDataPointUnderThePointer) {
    const wheel_case cases[] = {
        // (208, 96) is data (1, 2): at zoom 53 it is drawn there from (155, -10).
        {"away at data (1, 2)", 0, 208, 96, 1, 155, -10, 53.0f},
        {"towards at data (1, 2)", 0, 208, 96, -1, 165, 10, 43.0f},
        {"three away at data (1, 2)", 0, 208, 96, 3, 145, -30, 63.0f},
        // (300, 200) is data (35/12, 25/6): 300 - 140 * 53/48 = 145.42 and
        // 200 - 200 * 53/48 = -20.83, to the nearest pixel.
        {"away between pixels", 0, 300, 200, 1, 145, -21, 53.0f},
        {"RADIAL: the press's shift", 1, 208, 96, 1, 135, -25, 53.0f},
        {"over the panel: the press's shift", 0, 100, 96, -1, 185, 25, 43.0f},
    };
    for (const wheel_case& c : cases) {
        reset_state();
        script::reset();
        pln_rad = c.mode;
        script::wheel(c.px, c.py, c.notches);
        EXPECT_THROW(check_mouse(), script::script_end) << c.name;
        EXPECT_EQ(orjx, c.orjx) << c.name;
        EXPECT_EQ(orjy, c.orjy) << c.name;
        EXPECT_EQ(zoom, c.zoom) << c.name;
        EXPECT_EQ(z_gridsize, c.zoom) << c.name;
        // Each notch presses its button: 50 ms.
        EXPECT_EQ(script::clock_ms(), 50 * std::abs(c.notches)) << c.name;
    }
}

// Turned away and back at the same point, the view is where it was, and the
// zoom's floor holds as for the button.
TEST_F(View, TheWheelAwayAndBackRestoresTheViewAndStopsAtTheFloor) {
    script::wheel(208, 96, 1);
    script::wheel(208, 96, -1);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_EQ(orjx, 160);
    EXPECT_EQ(orjy, 0);
    EXPECT_EQ(zoom, 48.0f);

    reset_state();
    script::reset();
    zoom = 5.0f;
    script::wheel(300, 200, -2);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_EQ(zoom, 5.0f);
    EXPECT_EQ(orjx, 160);
}

}  // namespace
}  // namespace sagix
