/*
 * Clicks the panel rows that step a setting to its next value and checks the variable, the label,
 * the colour swatch, the clock and the cursor count. A table describes one click per entry, and
 * small closures set and read the globals, so that one loop can serve variables of different
 * types. Two further tests cover the placing of the grid colour label and what the size rows show
 * after orj() has changed their values without redrawing them.
 */
#include "settings/options.h"

#include <functional>
#include <string>

#include "platform/graphics.h"
#include "settings/rows.h"
#include "settings/view.h"

namespace sagix {
namespace {

using Options = test::Settings;

// One click on one row: the value put in before it, and the value and label expected after it.
struct option_case {
    const char* name;
    void (*command)();
    std::function<void(int)> set;
    std::function<int()> get;
    int before, after;
    int dy;  // the row, below ly
    std::string label;
    int swatch_top, swatch_bottom;  // below ly; 0 for rows without a swatch
    long long pause;                // the whole command, 50 ms of the press included
};

// The closure holds a reference, so the variable must outlive it; the globals passed here do. The
// cast turns the table's int into the variable's own type.
template <typename T>
std::function<void(int)> setter(T& var) {
    return [&var](int value) { var = static_cast<T>(value); };
}
// Reads the variable at the time of the call, not when the table is built, so it sees what the
// command stored.
template <typename T>
std::function<int()> getter(T& var) {
    return [&var] { return static_cast<int>(var); };
}

// The start values are chosen around the wrap. Sizes go from 9 back to 1 and never show 0, while
// colours go from 15 to 0. Switches do not count upward: a border of 3 or a type of 2 goes to 0,
// like 1. The type row pauses 100 ms less than the others.
std::vector<option_case> option_cases() {
    return {
        {"arrow 9", arrow_size, setter(arsize), getter(arsize), 9, 1, 80, "Arrow Size:   1", 0, 0,
         250},
        {"arrow 4", arrow_size, setter(arsize), getter(arsize), 4, 5, 80, "Arrow Size:   5", 0, 0,
         250},
        {"veclen 9", line_size, setter(veclen), getter(veclen), 9, 1, 93, "Vec Length:   1", 0, 0,
         250},
        {"veclen 1", line_size, setter(veclen), getter(veclen), 1, 2, 93, "Vec Length:   2", 0, 0,
         250},
        {"pen 15", pen_color, setter(pencolor), getter(pencolor), 15, 0, 119,
         "Pen  Color:    ", 121, 128, 250},
        {"pen 14", pen_color, setter(pencolor), getter(pencolor), 14, 15, 119,
         "Pen  Color:    ", 121, 128, 250},
        {"paper 8", paper_color, setter(papercolor), getter(papercolor), 8, 9, 132,
         "PaperColor:    ", 134, 141, 250},
        {"paper 15", paper_color, setter(papercolor), getter(papercolor), 15, 0, 132,
         "PaperColor:    ", 134, 141, 250},
        {"grid 7", grid_color, setter(gridcolor), getter(gridcolor), 7, 8, 145,
         "GridColor:    ", 147, 153, 250},
        {"grid 15", grid_color, setter(gridcolor), getter(gridcolor), 15, 0, 145,
         "GridColor:    ", 147, 153, 250},
        {"border on", border_line, setter(border), getter(border), 1, 0, 158, "BorderLine: Off", 0,
         0, 250},
        {"border off", border_line, setter(border), getter(border), 0, 1, 158, "BorderLine:  On", 0,
         0, 250},
        {"border 3", border_line, setter(border), getter(border), 3, 0, 158, "BorderLine: Off", 0,
         0, 250},
        {"spoint on", start_point, setter(spoint), getter(spoint), 1, 0, 171, "StartPoint: Off", 0,
         0, 250},
        {"spoint off", start_point, setter(spoint), getter(spoint), 0, 1, 171, "StartPoint:  On", 0,
         0, 250},
        {"coords on", coordinates, setter(coords), getter(coords), 1, 0, 184, "Coords    : Off", 0,
         0, 250},
        {"coords off", coordinates, setter(coords), getter(coords), 0, 1, 184, "Coords    :  On", 0,
         0, 250},
        {"plane", type, setter(pln_rad), getter(pln_rad), 0, 1, 0, "Type: RADIAL", 0, 0, 150},
        // RADIAL as LOAD sets it from a ".rad" name
        {"radial", type, setter(pln_rad), getter(pln_rad), 1, 0, 0, "Type: PLANE", 0, 0, 150},
        {"mode 2", type, setter(pln_rad), getter(pln_rad), 2, 0, 0, "Type: PLANE", 0, 0, 150},
    };
}

TEST_F(Options, EachRowStepsItsValueAndShowsTheNewLabel) {
    for (const option_case& c : option_cases()) {
        reset_state();
        script::reset();
        // Wipes the row drawn by the case before, so that old pixels cannot satisfy the checks for
        // this one.
        clear_device();
        init_mouse();
        mouse_on();
        // Must follow reset_state(), which would overwrite the value.
        c.set(c.before);
        c.command();
        EXPECT_EQ(c.get(), c.after) << c.name;
        EXPECT_EQ(script::clock_ms(), c.pause) << c.name;
        EXPECT_EQ(script::visibility(), 0) << c.name;
        const int top = ly + c.swatch_top, bottom = ly + c.swatch_bottom;
        // Two opposite corners of the swatch have the new colour, and the pixels next to them
        // still have the face colour 7, which fixes its exact size. No case steps to colour 7,
        // where the two could not be told apart.
        if (c.swatch_top != 0) {
            EXPECT_EQ(getpixel(116, top), c.after) << c.name;
            EXPECT_EQ(getpixel(138, bottom), c.after) << c.name;
            EXPECT_EQ(getpixel(115, top), 7) << c.name;
            EXPECT_EQ(getpixel(139, bottom), 7) << c.name;
            EXPECT_EQ(getpixel(116, top - 1), 7) << c.name;
            EXPECT_EQ(getpixel(138, bottom + 1), 7) << c.name;
        }
        const int colour = c.after;
        // The expected row needs the same swatch drawn over its label, or the comparison would
        // fail on the colour rows.
        EXPECT_TRUE(test::row_shows(ly + c.dy, c.label, [&] {
            if (c.swatch_top == 0) return;
            setfillstyle(1, colour);
            bar(116, top, 138, bottom);
        })) << c.name;
    }
}

TEST_F(Options, TheGridColourLabelIsCentredFourPixelsFurtherRight) {
    grid_color();
    // "GridColor:    " is 112 pixels wide: it starts at x 24, not at x 20.
    const test::pixels row = test::grab({0, ly + 147, 158, ly + 154});
    // Scans column by column from the left, leaving out the button's edges, and stops at the first
    // column with a pixel of colour 0. The grab is 159 pixels wide, x 0 to 158, hence the index.
    // If nothing is found, -1 fails the first check.
    int first_ink = -1;
    for (int px = 1; px < 158 && first_ink < 0; ++px)
        for (int py = 0; py < 8; ++py)
            if (row[py * 159 + px] == 0) first_ink = px;
    EXPECT_GE(first_ink, 24);
    // The first letter fills the 8 pixels from x 24 to 31 and may have blank columns on its left,
    // so a range is checked, not one column.
    EXPECT_LT(first_ink, 32);
}

TEST_F(Options, AfterOrjTheSizeRowsKeepTheirLabelsAndStepFromTheValueOrjSet) {
    // From the start values 4 and 1, three and four clicks lead to 7 and 5.
    for (int k = 0; k < 3; ++k) arrow_size();
    for (int k = 0; k < 4; ++k) line_size();
    ASSERT_EQ(arsize, 7);
    ASSERT_EQ(veclen, 5);
    orj();
    EXPECT_EQ(arsize, 4);
    EXPECT_EQ(veclen, 1);
    // orj() sets the variables but does not redraw these rows, so the labels keep the old 7 and 5
    // until their next click.
    EXPECT_TRUE(test::row_shows(ly + 80, "Arrow Size:   7"));
    EXPECT_TRUE(test::row_shows(ly + 93, "Vec Length:   5"));
    arrow_size();
    // The step starts from the 4 in the variable, not from the 7 on the label; the click then
    // brings the two back together.
    EXPECT_EQ(arsize, 5);
    EXPECT_TRUE(test::row_shows(ly + 80, "Arrow Size:   5"));
    orj();
    line_size();
    EXPECT_EQ(veclen, 2);
    EXPECT_TRUE(test::row_shows(ly + 93, "Vec Length:   2"));
}

}  // namespace
}  // namespace sagix
