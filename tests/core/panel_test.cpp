/*
 * Checks the screen that setup() leaves against a second, plainer drawing of the same layout. The
 * buttons table gives positions and labels; draw_panel paints from it, and other tests work out
 * single pixels from it. The swatches, the two boxes and the gap points are written out by hand in
 * more than one place, so a change of layout has to reach those too. State that setup() should
 * pick up is set before it is called. Colours are palette indexes: 15 lit edge, 8 shadow, 7 face,
 * 0 text and background.
 */
#include <array>

#include "core/program.h"
#include "platform/graphics.h"
#include "state/state.h"
#include "support/fixture.h"
#include "support/pieces.h"

namespace sagix {
namespace {

using Panel = test::Sagix;

using test::drawn_by;
using test::grab;
using test::same_pixels;

// Every button of the panel at its pixel row, with the column its label must
// start at: x1 + (w - 8 * length) / 2 + 1.
struct button {
    // w is the distance to the right edge, not a count of columns: x 0 with w 158 covers columns 0
    // to 158. The height is fixed at 12 rows, y to y + 11.
    int x, y, w;
    const char* label;
    // Written out rather than computed, so it checks the formula: SAVE gives 80 + (38 - 32) / 2 +
    // 1 = 84.
    int label_x;
};

// The bevel test picks entries by index, so inserting or reordering rows changes which buttons it
// looks at.
const button buttons[] = {
    {0, 0, 158, "SAGIX FIELD PLOT", 16},
    {0, 13, 158, "Type:PLANE", 40},
    {0, 26, 38, "NEW", 8},
    {40, 26, 38, "LOAD", 44},
    {80, 26, 38, "SAVE", 84},
    {120, 26, 38, "REC", 128},
    {0, 39, 38, "DISP", 4},
    {40, 39, 38, "DATA", 44},
    {80, 39, 38, ".BMP", 84},
    {120, 39, 38, "QUIT", 124},
    {35, 53, 28, "Z+", 42},
    {65, 53, 28, "/\\", 72},
    {95, 53, 28, "Z-", 102},
    {35, 66, 28, "<", 46},
    {65, 66, 28, "[]", 72},
    {95, 66, 28, ">", 106},
    {35, 79, 28, "SET", 38},
    {65, 79, 28, "\\/", 72},
    {95, 79, 28, "ORJ", 98},
    {0, 93, 158, "Arrow Size:   4", 20},
    {0, 106, 158, "Vec Length:   1", 20},
    {0, 119, 158, "Grid  Size:  50", 20},
    {0, 132, 158, "Pen  Color: xxx", 20},
    {0, 145, 158, "PaperColor: xxx", 20},
    {0, 158, 158, "Grid Color:  On", 20},
    {0, 171, 158, "BorderLine:  On", 20},
    {0, 184, 158, "StartPoint:  On", 20},
    {0, 197, 158, "Coords    :  On", 20},
    {0, 210, 158, "R minimum : Off", 20},
    {0, 223, 158, "R maximum : Off", 20},
    {0, 236, 158, "r minimum : Off", 20},
    {0, 249, 158, "X Scale   :10.0", 20},
    {0, 262, 158, "Y Scale   :10.0", 20},
    {0, 276, 38, "<<<", 8},
    {40, 276, 78, "0001", 64},
    {120, 276, 38, ">>>", 128},
};

// The panel as the layout describes it, drawn pixel rectangle by rectangle.
void draw_panel(int pen, int paper, int grid) {
    // Corners are inclusive, so a line one pixel thick has l equal to r or t equal to b.
    auto fill = [](int c, int l, int t, int r, int b) {
        setfillstyle(1, c);
        bar(l, t, r, b);
    };
    for (const button& b : buttons) {
        fill(15, b.x, b.y, b.x + b.w - 1, b.y);        // top, but its right end
        fill(15, b.x, b.y, b.x, b.y + 10);             // left, but its bottom end
        fill(8, b.x + b.w, b.y, b.x + b.w, b.y + 11);  // right
        fill(8, b.x, b.y + 11, b.x + b.w, b.y + 11);   // bottom
        fill(7, b.x + 1, b.y + 1, b.x + b.w - 1, b.y + 10);
        setcolor(0);
        outtextxy(b.label_x, b.y + 2, b.label);
    }
    // The swatches come after the labels because they paint over the label ends: "xxx" starts at
    // column 20 + 12 * 8 = 116.
    fill(pen, 116, 134, 138, 141);
    fill(paper, 116, 147, 138, 154);
    fill(grid, 116, 160, 138, 166);
    // The type named on the first element settles the list's type, which lets the second be a bare
    // brace list.
    for (const auto& box : {std::array<int, 4>{0, 289, 158, 363}, {0, 365, 158, 389}}) {
        fill(15, box[0], box[1], box[2] - 1, box[1]);
        fill(15, box[0], box[1], box[0], box[3] - 1);
        fill(8, box[2], box[1], box[2], box[3]);
        fill(8, box[0], box[3], box[2], box[3]);
        fill(7, box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1);
    }
}

TEST_F(Panel, SetupDrawsExactlyTheLayout) {
    setup();
    const test::pixels drawn = grab();
    EXPECT_TRUE(same_pixels(drawn, drawn_by([] { draw_panel(14, 8, 7); })));
    // The widest buttons end at column 158, so everything from 159 on must still be background.
    // ASSERT stops at the first wrong pixel instead of reporting thousands.
    for (int py = 0; py < screen_h; ++py)
        for (int px = 159; px < screen_w; ++px)
            ASSERT_EQ(drawn[py * screen_w + px], 0) << px << "," << py;
}

TEST_F(Panel, SwatchesTakeTheColoursOfTheirRows) {
    // These three differ from each other and from the frame colours. With the start value 7 the
    // grid swatch could not be told from the face around it.
    pencolor = 1;
    papercolor = 2;
    gridcolor = 4;
    setup();
    const test::pixels drawn = grab();
    // The grid swatch is one row shorter than the other two.
    const int swatch_rows[][3] = {{1, 134, 141}, {2, 147, 154}, {4, 160, 166}};
    for (const auto& s : swatch_rows) {
        for (int py = s[1]; py <= s[2]; ++py) {
            EXPECT_EQ(getpixel(116, py), s[0]) << py;
            EXPECT_EQ(getpixel(138, py), s[0]) << py;
            EXPECT_EQ(getpixel(115, py), 7) << py;
            EXPECT_EQ(getpixel(139, py), 7) << py;
        }
        EXPECT_EQ(getpixel(127, s[1] - 1), 7) << s[1];
        EXPECT_EQ(getpixel(127, s[2] + 1), 7) << s[2];
    }
    EXPECT_TRUE(same_pixels(drawn, drawn_by([] { draw_panel(1, 2, 4); })));
}

// Lit edges white, shadow edges dark grey, and the corners where they meet
// belong to the shadow, for every width the panel uses.
TEST_F(Panel, EveryKindOfButtonHasItsBevel) {
    setup();
    // Covers the four widths in the table: 158, 38, 28 and 78.
    const button kinds[] = {buttons[0],  buttons[1],  buttons[2],  buttons[9],
                            buttons[10], buttons[18], buttons[34], buttons[35]};
    for (const button& b : kinds) {
        // Both are the last pixels inside the button: NEW has r = 38 and bottom = 37, so its lit
        // top edge ends at column 37.
        const int r = b.x + b.w, bottom = b.y + 11;
        EXPECT_EQ(getpixel(b.x, b.y), 15) << b.label;
        EXPECT_EQ(getpixel(r - 1, b.y), 15) << b.label;
        EXPECT_EQ(getpixel(b.x, bottom - 1), 15) << b.label;
        EXPECT_EQ(getpixel(r, b.y), 8) << b.label;
        EXPECT_EQ(getpixel(b.x, bottom), 8) << b.label;
        EXPECT_EQ(getpixel(r, bottom), 8) << b.label;
        EXPECT_EQ(getpixel(b.x + 1, b.y + 1), 7) << b.label;
        EXPECT_EQ(getpixel(r - 1, bottom - 1), 7) << b.label;
    }
}

TEST_F(Panel, LabelsAreCentredOnTheirFaces) {
    setup();
    for (const button& b : buttons) {
        // A swatch hides the end of these three labels, so their full text cannot be found on the
        // screen.
        if (b.y == 132 || b.y == 145 || b.y == 158) continue;  // under a swatch
        const test::rect face{b.x + 1, b.y + 1, b.x + b.w - 1, b.y + 10};
        ASSERT_TRUE(test::text_shown(face, b.label_x, b.y + 2, b.label)) << b.label;
    }
}

TEST_F(Panel, GapsBetweenButtonsStayBlack) {
    setup();
    // Points lie between rows, between columns, beside the arrow block and outside the panel. For
    // example, row 12 separates the button on rows 0 to 11 from the one starting at 13.
    const int gaps[][2] = {
        {5, 12},  {5, 25},  {39, 30}, {79, 30}, {119, 30},  {159, 30},  {39, 45},  {5, 51},
        {5, 52},  {34, 58}, {64, 58}, {94, 58}, {124, 58},  {5, 58},    {50, 65},  {50, 78},
        {50, 91}, {50, 92}, {5, 105}, {5, 157}, {5, 274},   {5, 275},   {39, 280}, {119, 280},
        {5, 288}, {5, 364}, {5, 390}, {159, 5}, {159, 300}, {159, 377}, {0, 479},  {158, 400},
    };
    for (const auto& g : gaps) EXPECT_EQ(getpixel(g[0], g[1]), 0) << g[0] << "," << g[1];
}

TEST_F(Panel, TheTwoBoxesHaveBevelsAndLightGreyFaces) {
    setup();
    const int boxes[][4] = {{0, 289, 158, 363}, {0, 365, 158, 389}};
    for (const auto& b : boxes) {
        EXPECT_EQ(getpixel(b[0], b[1]), 15);
        EXPECT_EQ(getpixel(b[2] - 1, b[1]), 15);
        EXPECT_EQ(getpixel(b[0], b[3] - 1), 15);
        EXPECT_EQ(getpixel(b[2], b[1]), 8);
        EXPECT_EQ(getpixel(b[0], b[3]), 8);
        EXPECT_EQ(getpixel(b[2], b[3]), 8);
        // Reads the whole interior, so this also requires both boxes to be empty after setup().
        for (int py = b[1] + 1; py < b[3]; ++py)
            for (int px = b[0] + 1; px < b[2]; ++px)
                ASSERT_EQ(getpixel(px, py), 7) << px << "," << py;
    }
}

TEST_F(Panel, FailedGraphicsStartPrintsAndExitsWithOne) {
    script::fail_display(true);
    // Cleared beforehand, so a lit pixel at the end can only have come from setup().
    clear_device();
    testing::internal::CaptureStdout();
    const int status = test::exit_status(setup);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Graphics error ...\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(test::lit_pixels(), 0);
}

}  // namespace
}  // namespace sagix
