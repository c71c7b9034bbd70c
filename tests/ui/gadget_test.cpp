#include "ui/gadget.h"

#include <ostream>

#include "platform/graphics.h"
#include "support/device.h"
#include "support/fixture.h"
#include "support/screen.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

using Gadget = test::Sagix;

using test::grab;
using test::same_pixels;

// The colours of the edges of the 29 x 12 button at (35, 53): each run is
// the one colour it holds, or -1 when its pixels differ; the ends of the top
// and left edges are corners shared with the right and bottom edges.
struct edges {
    int top_but_last, top_last, left_but_last, left_last, right, bottom;
    bool operator==(const edges&) const = default;
};

void PrintTo(const edges& e, std::ostream* os) {
    *os << "top " << e.top_but_last << " then " << e.top_last << ", left " << e.left_but_last
        << " then " << e.left_last << ", right " << e.right << ", bottom " << e.bottom;
}

// Lit top and left edges, and the shadow taking both far corners; sunk in,
// the colours change places.
constexpr edges raised{15, 8, 15, 8, 8, 8};
constexpr edges sunk{8, 15, 8, 15, 15, 15};

edges edges_at_35_53() {
    auto same_run = [](int x1, int y1, int x2, int y2) {
        const int c = getpixel(x1, y1);
        for (int py = y1; py <= y2; ++py)
            for (int px = x1; px <= x2; ++px)
                if (getpixel(px, py) != c) return -1;
        return c;
    };
    return {same_run(35, 53, 62, 53), getpixel(63, 53),         same_run(35, 53, 35, 63),
            getpixel(35, 64),         same_run(63, 53, 63, 64), same_run(35, 64, 63, 64)};
}

TEST_F(Gadget, CoversWPlusOneColumnsAndTwelveRows) {
    gadget(35, 53, 28, "");
    for (int py = 0; py < screen_h; ++py)
        for (int px = 0; px < screen_w; ++px) {
            const bool inside = px >= 35 && px <= 63 && py >= 53 && py <= 64;
            const bool face = px >= 36 && px <= 62 && py >= 54 && py <= 63;
            int want = -1;       // the edges, checked below
            if (face) want = 7;  // an empty label: a blank face
            if (!inside) want = 0;
            if (want >= 0) {
                ASSERT_EQ(getpixel(px, py), want) << px << "," << py;
            }
        }
    EXPECT_EQ(edges_at_35_53(), raised);
}

struct label_case {
    int x1, w;
    const char* label;
    int label_x;
};

// The label starts at x1 + (w - textwidth) / 2 + 1, the division truncating
// toward zero, also when the label is wider than the button.
TEST_F(Gadget, LabelIsCentredOnTheFace) {
    const label_case cases[] = {
        {35, 28, "Z+", 42},  {0, 38, "NEW", 8},       {0, 158, "Arrow Size:   4", 20},
        {10, 39, "NEW", 18}, {50, 29, "TOOLONG", 38}, {50, 28, "TOOLONG", 37},
    };
    for (const label_case& c : cases) {
        clear_device();
        gadget(c.x1, 200, c.w, c.label);
        const test::pixels want = test::drawn_by([&] {
            gadget(c.x1, 200, c.w, "");
            setcolor(0);
            outtextxy(c.label_x, 202, c.label);
        });
        EXPECT_TRUE(same_pixels(grab(), want)) << c.label << " on " << c.w;
    }
}

TEST_F(Gadget, PressSinksTheEdgesAndReleaseRaisesThem) {
    gadget(35, 53, 28, "Z+");
    setcolor(4);
    outtextxy(36, 56, "x");  // something typed on the face
    const test::pixels raised = grab();
    gadget_in(35, 53, 28);
    EXPECT_EQ(edges_at_35_53(), sunk);
    for (int py = 54; py <= 63; ++py)
        for (int px = 36; px <= 62; ++px)
            ASSERT_EQ(getpixel(px, py), raised[py * screen_w + px]) << px << "," << py;
    gadget_out(35, 53, 28);
    EXPECT_TRUE(same_pixels(grab(), raised));
}

TEST_F(Gadget, OnlyThePressWaits) {
    gadget(35, 53, 28, "Z+");
    gadget_in(35, 53, 28);
    EXPECT_EQ(script::clock_ms(), 50);
    gadget_out(35, 53, 28);
    gadget_box(0, 289, 158, 363);
    EXPECT_EQ(script::clock_ms(), 50);
}

// Each routine leaves the colour it drew with last; the fills stay light grey.
TEST_F(Gadget, ColoursAreLeftAsLastSet) {
    auto fill_colour = [] {
        bar(639, 479, 639, 479);
        return getpixel(639, 479);
    };
    gadget(35, 53, 28, "Z+");
    EXPECT_EQ(getcolor(), 0);
    EXPECT_EQ(fill_colour(), 7);
    gadget_in(35, 53, 28);
    EXPECT_EQ(getcolor(), 15);
    gadget_out(35, 53, 28);
    EXPECT_EQ(getcolor(), 8);
    setfillstyle(1, 2);
    gadget_box(0, 289, 158, 363);
    EXPECT_EQ(getcolor(), 8);
    EXPECT_EQ(fill_colour(), 7);
}

TEST_F(Gadget, BoxIsABevelAroundALightGreyFace) {
    gadget_box(10, 20, 30, 25);
    for (int py = 0; py < 40; ++py)
        for (int px = 0; px < 40; ++px) {
            int want = 0;
            if (px >= 10 && px <= 30 && py >= 20 && py <= 25) {
                want = 7;
                if ((py == 20 && px < 30) || (px == 10 && py < 25)) want = 15;
                if (px == 30 || py == 25) want = 8;
            }
            ASSERT_EQ(getpixel(px, py), want) << px << "," << py;
        }
}

// Press and release hide the cursor while they draw and give back the
// count they found; gadget and gadget_box leave it alone.
TEST_F(Gadget, PressAndReleaseRestoreTheCursorCount) {
    for (int start : {0, -1, -3}) {
        script::reset();
        mouse_on();
        for (int k = 0; k > start; --k) mouse_off();
        ASSERT_EQ(script::visibility(), start);
        gadget_in(35, 53, 28);
        EXPECT_EQ(script::visibility(), start);
        gadget_out(35, 53, 28);
        EXPECT_EQ(script::visibility(), start);
        gadget(35, 53, 28, "Z+");
        gadget_box(0, 289, 158, 363);
        EXPECT_EQ(script::visibility(), start);
    }
}

}  // namespace
}  // namespace sagix
