/*
 * Clicks the panel rows that take a typed number and checks what each click leaves behind. A test
 * queues keys with script::enter before it calls the row's command, because the command reads them
 * while it runs; then it compares the program's global variable, the pixels of the row, the
 * scripted clock and the cursor count. The limit rows alternate between an entry and their off
 * value, while the two scale rows open an entry at each click and may reset the view. Settings are
 * globals, so loops over independent cases call reset_state() first.
 */
#include "settings/limits.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/graphics.h"
#include "settings/rows.h"

namespace sagix {
namespace {

using Limits = test::Settings;

constexpr float inf = std::numeric_limits<float>::infinity();

// The row shows its entry label with the characters typed from x 115.
::testing::AssertionResult row_shows_typed(int top, const std::string& label,
                                           const std::string& typed) {
    // The callback adds the typed characters to the label, in colour 0 and two pixels below the
    // row's top, so the comparison covers both texts.
    return test::row_shows(top, label, [&] {
        setcolor(0);
        outtextxy(115, top + 2, typed.c_str());
    });
}

TEST_F(Limits, RMinimumTakesATypedNumberAndTheNextClickSwitchesItOff) {
    script::enter("2.5");
    r_min();
    EXPECT_EQ(rmin, 2.5f);
    EXPECT_TRUE(row_shows_typed(ly + 197, "R minimum :    ", "2.5"));
    EXPECT_EQ(script::clock_ms(), 250);
    EXPECT_EQ(script::visibility(), 0);
    r_min();
    EXPECT_EQ(rmin, 0.0f);
    EXPECT_TRUE(test::row_shows(ly + 197, "R minimum : Off"));
    // The first click used up the typed keys and the second needed none: switching off opens no
    // entry.
    EXPECT_EQ(script::keys_left(), 0);
}

// One row that alternates between off and a typed number. The value is held by pointer, so a test
// reads the global as it is after the command.
struct row_case {
    const char* name;
    void (*command)();
    float* value;
    // Off is this value itself, not a separate flag; typing it leaves the row off.
    float off;
    int dy;
    const char* off_label;
    const char* entry_label;
};

// odd_case::row indexes this list, so its order matters: 0 is the grid, 3 is vmin.
std::vector<row_case> toggle_rows() {
    return {
        {"grid", grid_size, &gridsize, 0.0f, 106, "Grid Size : Off", "Grid Size :    "},
        {"rmin", r_min, &rmin, 0.0f, 197, "R minimum : Off", "R minimum :    "},
        {"rmax", r_max, &rmax, 10000.0f, 210, "R maximum : Off", "R maximum :    "},
        {"vmin", vec_min, &vmin, 0.0f, 223, "r minimum : Off", "r minimum :    "},
    };
}

// Leaves the row off, whatever its start value.
void switch_off(const row_case& r) {
    // A click on a row that is already off would open an entry, and no keys are queued here. The
    // grid needs the click, since it starts at 1.
    if (*r.value != r.off) r.command();
    script::reset();
    init_mouse();
    mouse_on();
}

TEST_F(Limits, AnEmptyOrNonNumericEntryGivesZero) {
    for (const row_case& r : toggle_rows()) {
        // "-" and "." could begin a number but hold no digit, and "x12" has its digits too late: a
        // number counts only from the first character.
        for (const char* typed : {"", "abc", "-", ".", "x12"}) {
            reset_state();
            switch_off(r);
            script::enter(typed);
            r.command();
            EXPECT_EQ(*r.value, 0.0f) << r.name << " " << typed;
            EXPECT_TRUE(row_shows_typed(ly + r.dy, r.entry_label, typed)) << r.name << typed;
            // Zero is the off value of all but R maximum, so the next click
            // opens the entry again; R maximum is on at 0 and switches off.
            script::enter("7");
            r.command();
            EXPECT_EQ(*r.value, r.off == 0.0f ? 7.0f : 10000.0f) << r.name << " " << typed;
            // When R maximum switches off, the 7 and the key that ends the entry both stay unread,
            // hence 2.
            EXPECT_EQ(script::keys_left(), r.off == 0.0f ? 0 : 2) << r.name << " " << typed;
        }
    }
}

TEST_F(Limits, TextAfterTheNumberIsIgnored) {
    script::enter("3.5ab");
    r_min();
    EXPECT_EQ(rmin, 3.5f);
    EXPECT_TRUE(row_shows_typed(ly + 197, "R minimum :    ", "3.5ab"));
}

TEST_F(Limits, RMaximumAt10000IsOffAndAnyOtherNumberSwitchesItOn) {
    script::enter("10000");
    r_max();
    EXPECT_EQ(rmax, 10000.0f);
    EXPECT_TRUE(row_shows_typed(ly + 210, "R maximum :    ", "10000"));
    script::enter("50");
    r_max();  // still off: the entry opens again
    EXPECT_EQ(rmax, 50.0f);
    r_max();
    EXPECT_EQ(rmax, 10000.0f);
    EXPECT_TRUE(test::row_shows(ly + 210, "R maximum : Off"));
}

TEST_F(Limits, TheTypedNumberStaysInsideTheButtonFace) {
    script::enter("123456789");
    r_max();
    // Characters are 8 pixels wide, so five from x 115 end at x 154; a sixth would reach x 162,
    // past the button. The last four digits are read but dropped from both the text and the value.
    EXPECT_EQ(rmax, 12345.0f);
    EXPECT_EQ(script::keys_left(), 0);
    EXPECT_TRUE(row_shows_typed(ly + 210, "R maximum :    ", "12345"));
    // Column 158 is the shadow edge and column 159 lies just outside the button; a digit drawn too
    // far would change them.
    for (int py = ly + 210; py <= ly + 221; ++py) EXPECT_EQ(getpixel(158, py), 8) << py;
    EXPECT_EQ(getpixel(159, ly + 214), 0);
}

TEST_F(Limits, GridSizeSwitchedOffThenTyped) {
    grid_size();
    EXPECT_EQ(gridsize, 0.0f);
    EXPECT_EQ(z_gridsize, 0.0f);
    EXPECT_TRUE(test::row_shows(ly + 106, "Grid Size : Off"));
    script::enter("0.5");
    grid_size();
    EXPECT_EQ(gridsize, 0.5f);
    // z_gridsize is the grid size in pixels, gridsize times zoom: 0.5 * 48 = 24.
    EXPECT_EQ(z_gridsize, 24.0f);
    EXPECT_TRUE(row_shows_typed(ly + 106, "Grid Size :    ", "0.5"));
    grid_size();
    script::enter("0.001");
    grid_size();
    EXPECT_EQ(gridsize, 0.001f);
    EXPECT_FLOAT_EQ(z_gridsize, 0.048f);
    // The zoom changes while the grid is on. The next click only switches it off; the 2 typed
    // after that gives 2 * 10 = 20.
    zoom = 10.0f;
    grid_size();
    EXPECT_EQ(z_gridsize, 0.0f);
    script::enter("2");
    grid_size();
    EXPECT_EQ(z_gridsize, 20.0f);  // with the zoom of the moment
}

struct odd_case {
    const char* name;
    int row;  // index into toggle_rows()
    const char* typed;
    float expected;  // NaN: expect NaN
};

TEST_F(Limits, NumbersBeyondTheFloatRangeOrNotFiniteAreStoredSafely) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const odd_case cases[] = {
        {"rmax inf", 2, "inf", inf},      {"rmax 1e39", 2, "1e39", inf},
        {"vmin -1e39", 3, "-1e39", -inf}, {"rmin nan", 1, "nan", nan},
        {"grid nan", 0, "nan", nan},      {"grid 1e39", 0, "1e39", inf},
        {"grid tiny", 0, "1e-50", 0.0f},
    };
    const std::vector<row_case> rows = toggle_rows();
    for (const odd_case& c : cases) {
        const row_case& r = rows[static_cast<std::size_t>(c.row)];
        reset_state();
        switch_off(r);
        script::enter(c.typed);
        r.command();
        // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(*r.value)) << c.name;
        else
            EXPECT_EQ(*r.value, c.expected) << c.name;
        // 1e-50 is too small for a float and becomes 0, the grid's off value. Another click would
        // open an entry with no keys queued.
        if (c.expected == 0.0f) continue;  // still off
        r.command();
        EXPECT_EQ(*r.value, r.off) << c.name;
    }
}

// The numbers after the typed text are the values expected once the step is done.
struct scale_step {
    void (*command)();
    const char* typed;
    float xsca, ysca, sca, gridsize, zoom;
};

TEST_F(Limits, ANewScaleSetsTheViewUnlessItIsBelowTheOtherAxis) {
    // The steps build on each other, with no reset between them. A scale s not below the other
    // axis sets sca to 5s, gridsize to s / 10 and zoom to 480 / s: 25 gives 125, 2.5 and 19.2. A
    // smaller one, such as 15 for Y while X is 20, is stored and leaves the rest alone.
    const scale_step steps[] = {
        {x_sca, "20", 20.0f, 10.0f, 100.0f, 2.0f, 24.0f},
        {x_sca, "5", 5.0f, 10.0f, 100.0f, 2.0f, 24.0f},
        {x_sca, "10", 10.0f, 10.0f, 50.0f, 1.0f, 48.0f},  // equal is not below
        {x_sca, "20", 20.0f, 10.0f, 100.0f, 2.0f, 24.0f},
        {y_sca, "15", 20.0f, 15.0f, 100.0f, 2.0f, 24.0f},
        {y_sca, "25", 20.0f, 25.0f, 125.0f, 2.5f, 19.2f},
    };
    int k = 0;
    for (const scale_step& c : steps) {
        script::enter(c.typed);
        const long long before = script::clock_ms();
        c.command();
        EXPECT_EQ(xsca, c.xsca) << k;
        EXPECT_EQ(ysca, c.ysca) << k;
        EXPECT_EQ(sca, c.sca) << k;
        EXPECT_EQ(gridsize, c.gridsize) << k;
        EXPECT_EQ(zoom, c.zoom) << k;
        // The grid keeps its size in pixels whatever the scale, as s / 10 * 480 / s is 48.
        EXPECT_EQ(z_gridsize, 48.0f) << k;
        EXPECT_EQ(orjx, 160) << k;
        EXPECT_EQ(script::clock_ms(), before + 250) << k;
        EXPECT_EQ(script::visibility(), 0) << k;
        const bool x_row = c.command == x_sca;
        EXPECT_TRUE(row_shows_typed(ly + (x_row ? 236 : 249),
                                    x_row ? "X Scale   :    " : "Y Scale   :    ", c.typed))
            << k;
        ++k;
    }
}

TEST_F(Limits, AScaleThatIsNotAFiniteNumberAboveZeroChangesNothing) {
    for (void (*command)() : {x_sca, y_sca}) {
        // 0 and -5 are below the other axis, yet they are not even stored: the check for a usable
        // number wins over that rule. 1e-40 is above zero as a float, but 480 / 1e-40 would
        // overflow one, and it is refused as well.
        for (const char* typed : {"nan", "inf", "-inf", "0", "-5", "", "abc", "1e39", "1e-40"}) {
            reset_state();
            script::reset();
            script::enter(typed);
            command();
            EXPECT_EQ(xsca, 10.0f) << typed;
            EXPECT_EQ(ysca, 10.0f) << typed;
            EXPECT_EQ(sca, 50.0f) << typed;
            EXPECT_EQ(gridsize, 1.0f) << typed;
            EXPECT_EQ(zoom, 48.0f) << typed;
            EXPECT_EQ(z_gridsize, 48.0f) << typed;
            const bool x_row = command == x_sca;
            // A refused entry still stays on the row as it was typed.
            EXPECT_TRUE(row_shows_typed(ly + (x_row ? 236 : 249),
                                        x_row ? "X Scale   :    " : "Y Scale   :    ", typed))
                << typed;
        }
    }
}

TEST_F(Limits, AScaleRowIsReleasedWithTheTypedTextStillOnIt) {
    script::enter("12");
    y_sca();
    EXPECT_EQ(getpixel(0, ly + 249), 15);   // lit edge: raised again
    EXPECT_EQ(getpixel(158, ly + 260), 8);  // shadow edge
    // 50 ms for the press and 200 ms of pause; the typing itself adds nothing to the scripted
    // clock.
    EXPECT_EQ(script::clock_ms(), 50 + 200);
}

}  // namespace
}  // namespace sagix
