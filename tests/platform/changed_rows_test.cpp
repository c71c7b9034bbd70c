// The rows the device reports as changed: every row a drawing call writes
// is among them, and a call marks no more than the rows its shape spans
// inside the clip.
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "platform/graphics.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using ChangedRows = test::Sagix;

// The rows marked since the last call, as first and last; {1, 0} for none.
struct span {
    int first, last;
    // Memberwise, so an empty span matches only when it is written {1, 0}, the form marked_span
    // gives when no row is marked.
    bool operator==(const span&) const = default;
};

// Fetching the flags also clears them in the device, so each call gives the marks made since the
// one before. The device's count must agree with its flags; a mismatch is reported without ending
// the test.
std::vector<bool> take() {
    bool rows[screen_h];
    const int count = take_changed_rows(rows);
    std::vector<bool> out(rows, rows + screen_h);
    int marked = 0;
    for (const bool r : out) marked += r;
    EXPECT_EQ(count, marked);
    return out;
}

span marked_span() {
    const std::vector<bool> rows = take();
    span s{1, 0};
    for (int row = 0; row < screen_h; ++row)
        if (rows[row]) {
            // first > last holds only until a row is found. With rows 3 and 5 marked, {1, 0}
            // becomes {3, 3} and then {3, 5}; the gap at row 4 goes unnoticed.
            if (s.first > s.last) s.first = row;
            s.last = row;
        }
    return s;
}

std::ostream& operator<<(std::ostream& out, const span& s) {
    return out << s.first << ".." << s.last;
}

struct mark_case {
    const char* name;
    std::function<void()> draw;
    span whole, plot;  // in the whole screen, and clipped to the plot area
};

TEST_F(ChangedRows, EachCallMarksTheRowsItSpansInsideTheClip) {
    const mark_case table[] = {
        {"line", [] { line(10, 20, 600, 30); }, {20, 30}, {20, 30}},
        {"rising line", [] { line(10, 300, 600, 30); }, {30, 300}, {30, 300}},
        {"line off the top", [] { line(10, -20, 600, 30); }, {0, 30}, {0, 30}},
        {"line below the screen", [] { line(10, 500, 600, 700); }, {1, 0}, {1, 0}},
        {"horizontal line", [] { line(-5, 479, 900, 479); }, {479, 479}, {479, 479}},
        {"circle", [] { circle(300, 200, 50); }, {150, 250}, {150, 250}},
        {"circle over the top", [] { circle(300, 10, 50); }, {0, 60}, {0, 60}},
        {"huge circle", [] { circle(300, 200, 5000); }, {0, 479}, {0, 479}},
        {"bar", [] { bar(0, 100, 639, 120); }, {100, 120}, {100, 120}},
        {"bar in the panel", [] { bar(0, 100, 150, 120); }, {100, 120}, {1, 0}},
        {"text", [] { outtextxy(200, 300, "ABC"); }, {300, 307}, {300, 307}},
        {"text on the last rows", [] { outtextxy(200, 476, "ABC"); }, {476, 479}, {476, 479}},
        {"pixel", [] { putpixel(200, 321, 4); }, {321, 321}, {321, 321}},
        {"pixel above the screen", [] { putpixel(200, -1, 4); }, {1, 0}, {1, 0}},
        {"image",
         [] {
             // Width 30 and height 20, two bytes each with the low byte first, then one byte for
             // each pixel. Put at row 470 the image would end at row 489, so rows 470 to 479 are
             // expected.
             std::vector<std::uint8_t> block(4 + 30 * 20, 7);
             block[0] = 30, block[1] = 0, block[2] = 20, block[3] = 0;
             putimage(300, 470, block.data(), 0);
         },
         {470, 479},
         {470, 479}},
        {"clear", [] { clear_device(); }, {0, 479}, {0, 479}},
    };
    for (const mark_case& c : table) {
        take();
        c.draw();
        EXPECT_EQ(marked_span(), c.whole) << c.name;
        // marked_span has just taken the marks, so the second drawing is measured alone. This clip
        // cuts only the columns left of 160: the bar that ends at column 150 must mark nothing,
        // while the other shapes keep their rows.
        set_clip(160, 0, 639, 479);
        c.draw();
        EXPECT_EQ(marked_span(), c.plot) << c.name << " in the plot area";
        clip_to_screen();
    }
    EXPECT_EQ(marked_span(), (span{1, 0}));  // taking them forgets them
}

// Random shapes, some far off the screen: whatever row one writes, it marks.
TEST_F(ChangedRows, EveryRowWrittenIsMarked) {
    std::mt19937 random(14);
    // Gives -480 to 1119. The cast comes before the subtraction because the generator's values are
    // unsigned and would wrap instead of going negative.
    auto coordinate = [&] { return static_cast<int>(random() % 1600) - 480; };
    test::pixels before(screen_w * screen_h);
    for (int k = 0; k < 1500; ++k) {
        // The picture is copied and the marks emptied before each shape, since the screen is not
        // cleared between shapes.
        before.assign(framebuffer(), framebuffer() + screen_w * screen_h);
        take();
        setcolor(static_cast<int>(random() % 15) + 1);
        setfillstyle(1, static_cast<int>(random() % 15) + 1);
        const int a = coordinate(), b = coordinate(), c = coordinate(), d = coordinate();
        switch (k % 5) {
            case 0:
                line(a, b, c, d);
                break;
            case 1:
                circle(a, b, static_cast<int>(random() % 700));
                break;
            case 2:
                bar(a, b, a + static_cast<int>(random() % 40), b + static_cast<int>(random() % 40));
                break;
            case 3:
                outtextxy(a, b, "Wg|");
                break;
            default:
                // The remainder keeps the sign of a and b: columns run from -480 to 699 and rows
                // from -480 to 499.
                putpixel(a % 700, b % 500, 9);
        }
        const std::vector<bool> rows = take();
        const std::uint8_t* now = framebuffer();
        // Checked one way only: a marked row may be unchanged, as when a shape repeats the colour
        // already there, but an unmarked row must be the same byte for byte.
        for (int row = 0; row < screen_h; ++row)
            ASSERT_TRUE(rows[row] ||
                        std::memcmp(now + row * screen_w, &before[row * screen_w], screen_w) == 0)
                << "shape " << k << " wrote unmarked row " << row;
    }
}

}  // namespace
}  // namespace sagix
