#include "records/rec.h"

#include <array>
#include <string>
#include <vector>

#include "core/program.h"
#include "plot/field.h"
#include "support/fixture.h"
#include "support/pieces.h"

namespace sagix {
namespace {

using test::grab;
using test::info_area;
using test::plot_area;
using test::same_pixels;
using test::shows;

using record = std::array<float, 4>;

record at(int k) {
    return {x[k], y[k], u[k], v[k]};
}

// Slot k holds (10k + 1, 10k + 2, 10k + 3, 10k + 4) for k = 1 .. filled.
void fill_slots(int filled) {
    for (int k = 1; k <= filled; ++k) {
        x[k] = 10.0f * k + 1;
        y[k] = 10.0f * k + 2;
        u[k] = 10.0f * k + 3;
        v[k] = 10.0f * k + 4;
    }
}

struct rec_case {
    const char* name;
    int filled;  // slots holding values before REC, records or not
    int n_before, oknum_before;
    std::vector<std::string> entries;  // each typed, then Enter
    int n_after, oknum_after;
    std::vector<std::pair<int, record>> slots;  // what these slots hold afterwards
};

void PrintTo(const rec_case& c, std::ostream* os) {
    *os << c.name;
}

class Entry : public test::Sagix, public ::testing::WithParamInterface<rec_case> {};

TEST_P(Entry, StoresEachValueAtOnceAndCountsFullRecords) {
    const rec_case& c = GetParam();
    fill_slots(c.filled);
    n = c.n_before;
    oknum = c.oknum_before;
    for (const std::string& e : c.entries) script::enter(e);
    rec();

    EXPECT_EQ(n, c.n_after);
    EXPECT_EQ(oknum, c.oknum_after);
    for (const auto& [k, want] : c.slots) EXPECT_EQ(at(k), want) << "slot " << k;
    EXPECT_EQ(script::keys_left(), 0);
    EXPECT_EQ(script::visibility(), -1);
}

const rec_case entries[] = {
    {"AppendedAtTheFreeSlot",
     2,
     2,
     1,
     {"1", "2", "3", "4", ""},
     3,
     2,
     {{1, {1, 2, 3, 4}}, {2, {21, 22, 23, 24}}}},
    {"EnterAtOnceAddsNothing", 1, 2, 1, {""}, 2, 1, {{1, {11, 12, 13, 14}}}},
    {"RunOfRecordsAppendedInOrder",
     0,
     2,
     1,
     {"1", "2", "3", "4", "5", "6", "7", "8", ""},
     4,
     3,
     {{1, {1, 2, 3, 4}}, {2, {5, 6, 7, 8}}, {3, {0, 0, 0, 0}}}},
    {"OverwriteRecordThreeOfFive",
     5,
     7,
     3,
     {"5", "6", "7", "8", ""},
     7,
     4,
     {{2, {21, 22, 23, 24}}, {3, {5, 6, 7, 8}}, {4, {41, 42, 43, 44}}}},
    {"OverwriteTheLastRecordKeepsTheCount",
     5,
     7,
     5,
     {"5", "6", "7", "8", ""},
     7,
     6,
     {{5, {5, 6, 7, 8}}}},
    {"EndingAtTheUEntry",
     5,
     7,
     2,
     {"7", "8", ""},
     7,
     2,
     {{2, {7, 8, 23, 24}}, {3, {31, 32, 33, 34}}}},
    {"EndingPartWayAtTheFreeSlotCountsNothing", 0, 2, 1, {"7", "8", ""}, 2, 1, {{1, {7, 8, 0, 0}}}},
    {"LeadingNumberTakenOtherwiseZero",
     0,
     2,
     1,
     {"12abc", "abc", "3", "4", ""},
     3,
     2,
     {{1, {12, 0, 3, 4}}}},
    {"NumberForms", 0, 2, 1, {" -2.5", "1e3", ".5", "+7", ""}, 3, 2, {{1, {-2.5f, 1000, 0.5f, 7}}}},
    {"BeyondTheFreeSlotJumpsTheCount",
     0,
     2,
     4,
     {"1", "2", "3", "4", ""},
     6,
     5,
     {{1, {0, 0, 0, 0}}, {2, {0, 0, 0, 0}}, {3, {0, 0, 0, 0}}, {4, {1, 2, 3, 4}}}},
};

INSTANTIATE_TEST_SUITE_P(Records, Entry, ::testing::ValuesIn(entries),
                         [](const auto& info) { return std::string(info.param.name); });

using Rec = test::Sagix;

// A record is typed only at index 1998 or below, so slot 1999 stays the free
// slot of a full store.
TEST_F(Rec, EntryStopsWhenTheStoreIsFull) {
    n = 1999;
    oknum = 1998;
    x[1999] = 7.5f;
    script::keys("1\r2\r3\r4\r5\r6\r7\r8\r");
    rec();
    EXPECT_EQ(at(1998), (record{1, 2, 3, 4}));
    EXPECT_EQ(x[1999], 7.5f);
    EXPECT_EQ(n, 2000);
    EXPECT_EQ(oknum, 1999);
    EXPECT_EQ(script::keys_left(), 8);

    rec();
    EXPECT_EQ(x[1999], 7.5f);
    EXPECT_EQ(n, 2000);
    EXPECT_EQ(oknum, 1999);
    EXPECT_EQ(script::keys_left(), 8);
    EXPECT_EQ(script::visibility(), -1);
}

// A click in the info box starts REC on the record shown there; Enter alone,
// the only way out, leaves that record as it was.
TEST_F(Rec, ClickInTheInfoBoxThenEnterLeavesTheRecord) {
    fill_slots(5);
    n = 7;
    oknum = 4;
    script::click(80, 320);
    script::enter("");
    EXPECT_THROW(check_mouse(), script::script_end);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(at(k), (record{10.0f * k + 1, 10.0f * k + 2, 10.0f * k + 3, 10.0f * k + 4}))
            << "slot " << k;
    EXPECT_EQ(n, 7);
    EXPECT_EQ(oknum, 4);
    EXPECT_EQ(script::keys_left(), 0);
}

constexpr test::rect panel{0, 0, 159, 479};

// The REC button sunk in: dark top and left edges, lit right and bottom.
void sunk_rec_button() {
    setcolor(8);
    line(120, 26, 158, 26);
    line(120, 26, 120, 37);
    setcolor(15);
    line(158, 26, 158, 37);
    line(120, 37, 158, 37);
}

TEST_F(Rec, TypesIntoTheValueColumnWithTheButtonPressedAndThePointerHidden) {
    script::keys("1\r2");
    EXPECT_THROW(rec(), script::script_end);
    EXPECT_EQ(script::visibility(), -2);
    const auto got = grab(panel);

    clear_device();
    sunk_rec_button();
    setfillstyle(1, 7);
    bar(40, 292, 140, 356);
    setcolor(0);
    outtextxy(40, 296, "1");
    outtextxy(40, 306, "2");
    setfillstyle(1, 15);
    bar(48, 306, 56, 314);
    EXPECT_TRUE(same_pixels(got, grab(panel), panel));
}

// Fourteen characters fit between x 40 and the box's edge at 158; the cursor
// cell after them is cut at 157 and further keys are ignored.
TEST_F(Rec, ValueStaysInsideTheInfoBox) {
    script::keys("1234567890123456789");
    EXPECT_THROW(rec(), script::script_end);
    const auto got = grab(panel);

    clear_device();
    sunk_rec_button();
    setfillstyle(1, 7);
    bar(40, 292, 140, 356);
    bar(40, 296, 152, 304);  // the cells the cursor passed over
    setcolor(0);
    outtextxy(40, 296, "12345678901234");
    setfillstyle(1, 15);
    bar(152, 296, 157, 304);
    EXPECT_TRUE(same_pixels(got, grab(panel), panel));

    script::reset();
    reset_state();
    script::keys("1234567890123456789\r\r");
    rec();
    EXPECT_EQ(x[1], 12345678901234.0f);
    EXPECT_EQ(n, 2);
}

// Each full record is drawn at once over the plot as it stands, with the info
// panel moved on to the next index; the end repaints the plot from scratch.
TEST_F(Rec, FullRecordDrawnAtOnceAndThePlotRepaintedAtTheEnd) {
    putpixel(600, 400, 12);
    script::keys("1\r5\r1\r1\r3");
    EXPECT_THROW(rec(), script::script_end);
    EXPECT_EQ(getpixel(232, 216), 14);
    EXPECT_EQ(getpixel(600, 400), 12);
    EXPECT_EQ(oknum, 2);
    const auto box = grab(info_area);

    clear_device();
    info();
    setfillstyle(1, 7);
    bar(40, 292, 140, 356);
    setcolor(0);
    outtextxy(40, 296, "3");
    setfillstyle(1, 15);
    bar(48, 296, 56, 304);
    EXPECT_TRUE(same_pixels(box, grab(info_area), info_area));

    script::reset();
    reset_state();
    clear_device();
    putpixel(600, 400, 12);
    script::keys("1\r5\r1\r1\r\r");
    rec();
    EXPECT_EQ(getpixel(600, 400), 8);
    EXPECT_EQ(getpixel(232, 216), 14);
    EXPECT_TRUE(
        shows(plot_area, test::start_view_plot({{208, 240, 256, 192, 181, 211, 236, 266}})));
}

}  // namespace
}  // namespace sagix
