#include "records/draw.h"

#include <array>
#include <string>
#include <vector>

#include "core/program.h"
#include "plot/glyph.h"
#include "plot/table.h"
#include "support/fixture.h"
#include "support/panel.h"
#include "support/pieces.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

using test::grab;
using test::info_area;
using test::plot_area;
using test::readout_area;
using test::same_pixels;
using test::shows;

// The read-out as it should read: black text on light grey, or nothing at all.
test::pixels readout_picture(const char* line_x, const char* line_y, int ink = 0) {
    if (!line_x) return test::part(test::pixels(screen_w * screen_h, 0), readout_area);
    return test::part(test::readout_screen(line_x, line_y, ink), readout_area);
}

struct reading {
    int x, y, buttons;
};

struct drag_case {
    const char* name;
    std::vector<reading> readings;  // after the 300 ms pause; the last one ends the drawing
    float u, v;                     // the stored components; the start is always (1, 2)
    const char* readout_x;          // what the read-out shows at the end; null: never drawn
    const char* readout_y;
};

void PrintTo(const drag_case& c, std::ostream* os) {
    *os << c.name;
}

class Drag : public test::Sagix, public ::testing::WithParamInterface<drag_case> {};

// Every drag starts with a click at (208, 96), data (1, 2) in the start view.
TEST_P(Drag, StoresTheLastRubberVectorAndLeavesMouseAtTheEndingPress) {
    const drag_case& c = GetParam();
    mouse = {208, 96};
    for (const reading& r : c.readings) script::sample(r.x, r.y, r.buttons);
    draw();

    EXPECT_EQ(x[1], 1.0f);
    EXPECT_EQ(y[1], 2.0f);
    EXPECT_EQ(u[1], c.u);
    EXPECT_EQ(v[1], c.v);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(oknum, 1);
    EXPECT_EQ(mouse.x, c.readings.back().x);
    EXPECT_EQ(mouse.y, c.readings.back().y);
    EXPECT_EQ(script::samples_left(), 0);
    EXPECT_EQ(script::visibility(), -1);
    EXPECT_TRUE(shows(readout_area, readout_picture(c.readout_x, c.readout_y)));
}

const drag_case drags[] = {
    {"Diagonal", {{256, 48, 0}, {256, 48, 1}}, 1.0f, 1.0f, "X: 2.000", "Y: 1.000"},
    {"OneAxisMovesKeepTheEndPoint",
     {{256, 48, 0}, {300, 48, 0}, {300, 10, 0}, {300, 10, 1}},
     1.0f,
     1.0f,
     "X: 2.000",
     "Y: 1.000"},
    {"NextTwoAxisMoveUpdates",
     {{256, 48, 0}, {300, 48, 0}, {304, 0, 0}, {304, 0, 1}},
     2.0f,
     2.0f,
     "X: 3.000",
     "Y: 0.000"},
    {"EndingPressThatMovesBothUpdatesFirst",
     {{256, 48, 0}, {304, 0, 1}},
     2.0f,
     2.0f,
     "X: 3.000",
     "Y: 0.000"},
    {"OverThePanelZerosAndTheEndStays",
     {{256, 48, 0}, {100, 20, 0}, {100, 20, 1}},
     1.0f,
     1.0f,
     "X: 0.000",
     "Y: 0.000"},
    {"ColumnOneSixtyCountsAsPanel",
     {{256, 48, 0}, {160, 40, 0}, {160, 40, 1}},
     1.0f,
     1.0f,
     "X: 0.000",
     "Y: 0.000"},
    {"ColumnOneSixtyOneCountsAsPlot",
     {{161, 47, 0}, {161, 47, 1}},
     static_cast<float>(1.0 / 48) - 1.0f,
     2.0f - static_cast<float>(47.0 / 48),
     "X: 0.021",
     "Y: 0.979"},
    {"HeldButtonGivesAZeroVector", {{208, 96, 1}}, 0.0f, 0.0f, nullptr, nullptr},
    {"PanelOnlyMovesGiveAZeroVector",
     {{100, 20, 0}, {100, 20, 1}},
     0.0f,
     0.0f,
     "X: 0.000",
     "Y: 0.000"},
    {"RightButtonEnds", {{256, 48, 0}, {256, 48, 2}}, 1.0f, 1.0f, "X: 2.000", "Y: 1.000"},
    {"MiddleButtonEnds", {{256, 48, 0}, {256, 48, 4}}, 1.0f, 1.0f, "X: 2.000", "Y: 1.000"},
    {"OtherButtonBitsDoNotEnd",
     {{256, 48, 8}, {250, 60, 1}},
     0.875f,
     0.75f,
     "X: 1.875",
     "Y: 1.250"},
};

INSTANTIATE_TEST_SUITE_P(Records, Drag, ::testing::ValuesIn(drags),
                         [](const auto& info) { return std::string(info.param.name); });

using Draw = test::Sagix;

TEST_F(Draw, BothPointsFollowTheViewAndAZeroZoomGivesZeros) {
    struct view_case {
        int ox, oy;
        float z;
        float sx, sy, du, dv;
    };
    const view_case views[] = {
        {400, 240, 24.0f, -8.0f, -6.0f, 2.0f, 2.0f},
        {160, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const view_case& c : views) {
        reset_state();
        script::reset();
        orjx = c.ox;
        orjy = c.oy;
        zoom = c.z;
        mouse = {208, 96};
        script::sample(256, 48, 0);
        script::sample(256, 48, 1);
        draw();
        EXPECT_EQ(x[1], c.sx) << c.z;
        EXPECT_EQ(y[1], c.sy) << c.z;
        EXPECT_EQ(u[1], c.du) << c.z;
        EXPECT_EQ(v[1], c.dv) << c.z;
        EXPECT_EQ(n, 3) << c.z;
    }
}

TEST_F(Draw, StoredComponentsAreNotDividedByTheLengthMultiplier) {
    veclen = 3;
    mouse = {208, 96};
    script::sample(256, 48, 0);
    script::sample(256, 48, 1);
    draw();
    EXPECT_EQ(u[1], 1.0f);
    EXPECT_EQ(v[1], 1.0f);
}

TEST_F(Draw, AppendsAtTheFreeSlotUntilTheStoreIsFull) {
    struct full_case {
        int n_before;
        int n_after, oknum_after;
        float x_last;  // x of slot 1998 and 1999 afterwards
        float x_free;
    };
    const full_case cases[] = {{1999, 2000, 1998, 1.0f, 7.5f}, {2000, 2000, 5, 6.5f, 7.5f}};
    for (const full_case& c : cases) {
        reset_state();
        script::reset();
        n = c.n_before;
        oknum = 5;
        x[1998] = 6.5f;
        x[1999] = 7.5f;
        mouse = {208, 96};
        script::sample(256, 48, 0);
        script::sample(256, 48, 1);
        draw();
        EXPECT_EQ(n, c.n_after) << c.n_before;
        EXPECT_EQ(oknum, c.oknum_after) << c.n_before;
        EXPECT_EQ(x[1998], c.x_last) << c.n_before;
        EXPECT_EQ(x[1999], c.x_free) << c.n_before;
        EXPECT_EQ(mouse.x, 256) << c.n_before;
        EXPECT_EQ(script::visibility(), -1) << c.n_before;
    }
}

// While the user drags only the grid and the rubber vector are shown, and its
// tip lies on the pointer whatever the length multiplier. Text and vector take
// the colour the grid drawing leaves: black after the border, else green.
TEST_F(Draw, RubberVectorEndsOnThePointerOverTheBareGrid) {
    struct rubber_case {
        int len;
        signed char frame;
        int ink;
    };
    const rubber_case cases[] = {{1, 1, 0}, {3, 1, 0}, {3, 0, 2}};
    for (const rubber_case& c : cases) {
        reset_state();
        script::reset();
        clear_device();
        n = 3;
        x[1] = 5.0f;
        y[1] = 5.0f;
        u[1] = 1.0f;
        veclen = c.len;
        border = c.frame;
        mouse = {208, 240};
        script::sample(256, 192, 0);
        EXPECT_THROW(draw(), script::script_end);
        const auto plot = grab(plot_area);
        const auto text = grab(readout_area);

        clear_device();
        veclen = 1;
        table();
        ok(1.0f, 5.0f, 1.0f, 1.0f);
        EXPECT_TRUE(same_pixels(plot, grab(plot_area), plot_area)) << c.len << " " << int{c.frame};
        EXPECT_TRUE(same_pixels(text, readout_picture("X: 2.000", "Y: 4.000", c.ink), readout_area))
            << c.len << " " << int{c.frame};
    }
}

// Once the drawing ends the plot is repainted with every record, the new one
// at the multiplied length.
TEST_F(Draw, EndRepaintsEveryRecordAtTheMultipliedLength) {
    n = 3;
    x[1] = 5.0f;
    y[1] = 5.0f;
    u[1] = 1.0f;
    veclen = 3;
    mouse = {208, 240};
    script::sample(256, 192, 0);
    script::sample(256, 192, 1);
    draw();
    EXPECT_EQ(getpixel(300, 148), 14);
    EXPECT_EQ(getpixel(420, 240), 14);
    // Three times 48 pixels long: (5, 5, 1, 0) to the right, the new record
    // (1, 5, 1, 1) up and right.
    EXPECT_TRUE(shows(plot_area, test::start_view_plot({{400, 240, 544, 240, 477, 201, 477, 278},
                                                        {208, 240, 352, 96, 277, 115, 332, 170}})));
    EXPECT_TRUE(shows(
        info_area,
        test::part(test::info_screen("   2", {"X:     1.000", "Y:     5.000", "u:     1.000",
                                              "v:     1.000", "r:     1.414", "\xE9:    45.000"}),
                   info_area)));
}

// The input of a drawing from data (1, 2) to (2, 1) that ends with a press
// at (px, py), clicked on in the command loop.
void drawing_ending_at(int px, int py) {
    script::click(208, 96);
    script::sample(256, 48, 0);
    script::sample(px, py, 0);
    script::sample(px, py, 1);
}

// The press that ends a drawing over a panel row runs that row's command in
// the same pass.
TEST_F(Draw, EndingPressOverAButtonRunsItsCommand) {
    const test::point set_at = test::on(button::set);
    drawing_ending_at(set_at.x, set_at.y);
    EXPECT_THROW(check_mouse(), script::script_end);

    EXPECT_EQ(n, 3);
    EXPECT_EQ(u[1], 1.0f);
    EXPECT_EQ(v[1], 1.0f);
    EXPECT_EQ(mouse.x, set_at.x);
    EXPECT_EQ(mouse.y, set_at.y);
    // SET pressed and released: lit top edge, shadowed right edge.
    EXPECT_EQ(getpixel(40, 79), 15);
    EXPECT_EQ(getpixel(63, 85), 8);
    EXPECT_TRUE(shows(readout_area, readout_picture("X: 0.000", "Y: 0.000")));

    // Over the Arrow Size row the size steps on.
    reset_state();
    script::reset();
    clear_device();
    const test::point size_at = test::on(button::arrow_size);
    drawing_ending_at(size_at.x, size_at.y);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_EQ(arsize, 5);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(u[1], 1.0f);
    EXPECT_EQ(v[1], 1.0f);
}

struct loop_drawing {
    const char* name;
    std::vector<reading> readings;  // after the press at (208, 96)
    float u, v;                     // the one record; the start is always (1, 2)
    int mouse_x, mouse_y;           // where the pass goes on from
    test::arrow_points drawn;       // the record's arrow over the start view's grid
};

void PrintTo(const loop_drawing& c, std::ostream* os) {
    *os << c.name;
}

class LoopDrawing : public test::Sagix, public ::testing::WithParamInterface<loop_drawing> {};

// The command loop reads the press at (208, 96) twice, the wait and the
// position, and the drawing takes over from there. Held and let go a few
// pixels away it is a drag: one record from the press to the release, and
// the pass goes on from the press, since a release is no press. Let go
// nearer, it was a click, and the next press ends the drawing as before.
TEST_P(LoopDrawing, MakesOneRecord) {
    const loop_drawing& c = GetParam();
    script::sample(208, 96, 1);
    script::sample(208, 96, 1);
    for (const reading& r : c.readings) script::sample(r.x, r.y, r.buttons);
    EXPECT_THROW(check_mouse(), script::script_end);

    EXPECT_EQ(n, 3);
    EXPECT_EQ(oknum, 1);
    EXPECT_EQ(x[1], 1.0f);
    EXPECT_EQ(y[1], 2.0f);
    EXPECT_EQ(u[1], c.u);
    EXPECT_EQ(v[1], c.v);
    EXPECT_EQ(mouse.x, c.mouse_x);
    EXPECT_EQ(mouse.y, c.mouse_y);
    EXPECT_EQ(script::samples_left(), 0);
    EXPECT_TRUE(shows(plot_area, test::start_view_plot({c.drawn})));
}

std::vector<reading> long_drag() {
    std::vector<reading> path;
    for (int k = 1; k <= 48; ++k) path.push_back({208 + k, 96 - k, 1});
    path.push_back({256, 48, 0});
    return path;
}

// The arrows of the records these drawings make, worked out by hand: 68
// pixels up and right, 107 pixels at 26.6 degrees, and 4 pixels to the
// right, whose head strokes reach into the panel, where they are cut off.
constexpr test::arrow_points up_right{208, 96, 256, 48, 181, 67, 236, 122};
constexpr test::arrow_points two_across{208, 96, 304, 48, 227, 43, 261, 112};
constexpr test::arrow_points slop{208, 96, 212, 96, 145, 57, 145, 134};

const loop_drawing loop_drawings[] = {
    {"Drag", {{232, 72, 1}, {256, 48, 1}, {256, 48, 0}}, 1.0f, 1.0f, 208, 96, up_right},
    {"LongDragIsOneRecord", long_drag(), 1.0f, 1.0f, 208, 96, up_right},
    {"DragEndsWhereTheButtonComesUp",
     {{256, 48, 1}, {304, 48, 1}, {304, 48, 0}},
     2.0f,
     1.0f,
     208,
     96,
     two_across},
    {"DragLetGoOverAButtonRunsNothingThere",
     {{256, 48, 1}, {100, 45, 1}, {100, 45, 0}},
     1.0f,
     1.0f,
     208,
     96,
     up_right},
    {"DragOfTheSlopExactly",
     {{212, 96, 1}, {212, 96, 0}},
     static_cast<float>(52.0 / 48) - 1.0f,
     0.0f,
     208,
     96,
     slop},
    {"HeldStillIsAClick",
     {{208, 96, 1}, {208, 96, 0}, {256, 48, 0}, {256, 48, 1}},
     1.0f,
     1.0f,
     256,
     48,
     up_right},
    {"WobbleUnderTheSlopIsAClick",
     {{210, 98, 1}, {211, 99, 0}, {256, 48, 0}, {256, 48, 1}, {256, 48, 0}},
     1.0f,
     1.0f,
     256,
     48,
     up_right},
};

INSTANTIATE_TEST_SUITE_P(Records, LoopDrawing, ::testing::ValuesIn(loop_drawings),
                         [](const auto& info) { return std::string(info.param.name); });

// The plot as it stands when the release is read, taken from the reading hook.
test::pixels at_release;
void grab_before_the_release() {
    if (script::samples_left() == 1) at_release = grab(plot_area);
}

TEST_F(Draw, RubberVectorFollowsADrag) {
    script::sample(208, 96, 1);
    script::sample(208, 96, 1);
    script::sample(232, 72, 1);
    script::sample(256, 48, 1);
    script::sample(256, 48, 0);
    script::on_read(grab_before_the_release);
    EXPECT_THROW(check_mouse(), script::script_end);
    script::on_read(nullptr);

    clear_device();
    table();
    ok(1.0f, 2.0f, 1.0f, 1.0f);
    EXPECT_TRUE(same_pixels(at_release, grab(plot_area), plot_area));
}

// A rubber vector near the left edge, its head and start circle reaching
// past x = 160, leaves the panel above the read-out as it was.
TEST_F(Draw, RubberVectorStaysOffThePanel) {
    constexpr test::rect above_readout{0, 0, 159, 364};
    setup();
    const test::pixels before = grab(above_readout);
    mouse = {174, 300};
    script::sample(175, 200, 0);
    EXPECT_THROW(draw(), script::script_end);
    EXPECT_TRUE(same_pixels(grab(above_readout), before, above_readout));
    EXPECT_TRUE(shows(plot_area, test::drawn_by(plot_area, [] {
                          table();
                          setcolor(0);
                          ok(14.0f / 48, 300.0f / 48, 1.0f / 48, 100.0f / 48);
                      })));
}

}  // namespace
}  // namespace sagix

namespace sagix {
namespace {

struct timed_drag {
    const char* name;
    std::vector<std::array<int, 4>> events;  // clock ms, x, y, buttons: the pointer from then on
    float u, v;                              // the one record; the start is always (1, 2)
};

// The pointer as the window reports it, at the times it happens, whatever the
// program does meanwhile: a press at (208, 96) and a release at least 4 pixels
// away make one vector however soon the release comes, inside the drawing's
// 300 ms start pause too; a release nearer was a click, and the next press
// ends the vector.
TEST_F(Draw, ADragIsADragHoweverQuick) {
    const timed_drag cases[] = {
        {"a 50 ms drag",
         {{0, 208, 96, 1}, {20, 230, 70, 1}, {50, 256, 48, 0}, {400, 300, 300, 0}},
         1.0f,
         1.0f},
        {"let go at once, 4 pixels away",
         {{0, 208, 96, 1}, {1, 212, 96, 0}},
         static_cast<float>(52.0 / 48) - 1.0f,
         0.0f},
        {"a 50 ms click, then the next press ends it",
         {{0, 208, 96, 1},
          {50, 211, 99, 0},
          {400, 256, 48, 0},
          {450, 256, 48, 1},
          {480, 256, 48, 0}},
         1.0f,
         1.0f},
    };
    for (const timed_drag& c : cases) {
        reset_state();
        script::reset();
        clear_device();
        for (const auto& [at, px, py, buttons] : c.events) script::event(at, px, py, buttons);
        EXPECT_THROW(check_mouse(), script::script_end) << c.name;
        EXPECT_EQ(n, 3) << c.name;
        EXPECT_EQ(x[1], 1.0f) << c.name;
        EXPECT_EQ(y[1], 2.0f) << c.name;
        EXPECT_EQ(u[1], c.u) << c.name;
        EXPECT_EQ(v[1], c.v) << c.name;
    }
}

}  // namespace
}  // namespace sagix
