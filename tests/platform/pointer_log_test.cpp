// The readings the window and the page hand the program, from the events
// their pointer reported in between: no click lost, a second press its own,
// and a reading waits only when nothing happened.
#include "platform/pointer_log.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sagix {
namespace {

struct event {
    enum { move, down, up } kind;
    int x, y, bit;
};

void apply(pointer_log& log, const event& e) {
    log.move_to(e.x, e.y);
    if (e.kind != event::move) log.button(e.bit, e.kind == event::down);
}

struct reading_case {
    const char* what;
    std::vector<event> before;     // events since the last reading
    std::vector<MouseState> want;  // the readings that follow, one by one
};

TEST(PointerLog, EachPressAndReleaseIsAReadingOfItsOwnWhereItHappened) {
    // Every case starts from a reading that found the left button up at (10, 10).
    const reading_case table[] = {
        {"a move", {{event::move, 30, 40, 0}}, {{0, 30, 40}}},
        {"a press", {{event::down, 30, 40, 1}}, {{1, 30, 40}}},
        {"a click between two readings, then a move",
         {{event::down, 30, 40, 1}, {event::up, 35, 45, 1}, {event::move, 50, 60, 0}},
         {{1, 30, 40}, {0, 35, 45}, {0, 50, 60}}},
        {"two clicks between two readings",
         {{event::down, 30, 40, 1},
          {event::up, 30, 40, 1},
          {event::down, 60, 70, 1},
          {event::up, 64, 70, 1}},
         {{1, 30, 40}, {0, 30, 40}, {1, 60, 70}, {0, 64, 70}}},
        {"two presses still held, each where it was",
         {{event::down, 30, 40, 2}, {event::down, 50, 60, 1}},
         {{2, 30, 40}, {3, 50, 60}, {3, 50, 60}}},
        {"a right click while the left is held",
         {{event::down, 30, 40, 1}, {event::down, 30, 40, 2}, {event::up, 30, 40, 2}},
         {{1, 30, 40}, {3, 30, 40}, {1, 30, 40}}},
        {"a press of a button already down is none",
         {{event::down, 30, 40, 1}, {event::down, 30, 40, 1}, {event::up, 30, 40, 1}},
         {{1, 30, 40}, {0, 30, 40}}},
        {"positions kept on the screen", {{event::move, -5, 900, 0}}, {{0, 0, 479}}},
    };
    for (const reading_case& c : table) {
        pointer_log log;
        log.move_to(10, 10);
        log.reading([](int) {});
        for (const event& e : c.before) apply(log, e);
        for (std::size_t k = 0; k < c.want.size(); ++k) {
            const MouseState got = log.reading([](int) {});
            EXPECT_EQ(got.buttons, c.want[k].buttons) << c.what << ", reading " << k;
            EXPECT_EQ(got.x, c.want[k].x) << c.what << ", reading " << k;
            EXPECT_EQ(got.y, c.want[k].y) << c.what << ", reading " << k;
        }
    }
}

// A reading for the position alone takes no press or release: the command
// loop finds its command where the press was, and the release is still there
// for the command to read.
TEST(PointerLog, APositionReadingLeavesThePressesAndReleasesQueued) {
    pointer_log log;
    apply(log, {event::down, 30, 40, 1});
    apply(log, {event::up, 90, 40, 1});
    ASSERT_EQ(log.reading([](int) {}).buttons, 1);
    const MouseState where = log.position();
    EXPECT_EQ(where.buttons, 1);
    EXPECT_EQ(where.x, 30);
    const MouseState up = log.reading([](int) {});
    EXPECT_EQ(up.buttons, 0);
    EXPECT_EQ(up.x, 90);
    // Nothing queued: where the pointer is.
    apply(log, {event::move, 100, 120, 0});
    EXPECT_EQ(log.position().x, 100);
    EXPECT_EQ(log.position().y, 120);
}

// Where the program parks the pointer (a pan), the presses and releases not
// yet read are reported: the pan's first reading is the parked position.
TEST(PointerLog, APointerPutByTheProgramMovesTheChangesNotYetRead) {
    pointer_log log;
    apply(log, {event::down, 79, 77, 1});
    apply(log, {event::up, 79, 77, 1});
    ASSERT_EQ(log.reading([](int) {}).buttons, 1);
    log.place(320, 240);
    const MouseState up = log.reading([](int) {});
    EXPECT_EQ(up.buttons, 0);
    EXPECT_EQ(up.x, 320);
    EXPECT_EQ(up.y, 240);
}

// A flood of clicks while the program reads nothing keeps the oldest up to a
// bound, and memory with it.
TEST(PointerLog, KeepsTheOldestChangesUpToItsBound) {
    pointer_log log;
    for (std::size_t k = 0; k < pointer_log::most; ++k) {
        apply(log, {event::down, static_cast<int>(k), 1, 1});
        apply(log, {event::up, static_cast<int>(k), 1, 1});
    }
    EXPECT_EQ(log.changes.size(), pointer_log::most);
    EXPECT_EQ(log.changes.back().x, static_cast<int>(pointer_log::most / 2 - 1));
}

TEST(PointerLog, ASecondPressWhileACommandRanIsAPressOfItsOwn) {
    pointer_log log;
    apply(log, {event::down, 30, 40, 1});
    ASSERT_EQ(log.reading([](int) {}).buttons, 1);
    apply(log, {event::up, 30, 40, 1});
    apply(log, {event::down, 60, 70, 1});
    const MouseState let_go = log.reading([](int) {});
    EXPECT_EQ(let_go.buttons, 0);
    EXPECT_EQ(let_go.x, 30);
    const MouseState again = log.reading([](int) {});
    EXPECT_EQ(again.buttons, 1);
    EXPECT_EQ(again.x, 60);
    EXPECT_EQ(again.y, 70);
}

// An input for the program (a key, the wheel) ends a wait with the reading
// as it stands, once.
TEST(PointerLog, AnInputEndsTheWaitOnce) {
    pointer_log log;
    log.move_to(1, 1);
    log.reading([](int) {});
    std::vector<int> waits;
    log.wake();
    log.reading([&](int ms) { waits.push_back(ms); });
    EXPECT_TRUE(waits.empty());
    int left = 1;
    log.reading([&](int ms) {
        waits.push_back(ms);
        if (--left == 0) apply(log, {event::move, 5, 6, 0});
    });
    EXPECT_EQ(waits, (std::vector<int>{-1}));
}

TEST(PointerLog, OnlyAReadingWithNothingNewWaits) {
    pointer_log log;
    log.move_to(1, 1);
    log.reading([](int) {});
    std::vector<int> waits;
    // Nothing happened: the reading waits for events until one changes something.
    int left = 2;
    const MouseState moved = log.reading([&](int ms) {
        waits.push_back(ms);
        if (--left == 0) apply(log, {event::move, 5, 6, 0});
    });
    EXPECT_EQ(waits, (std::vector<int>{-1, -1}));
    EXPECT_EQ(moved.x, 5);

    // Something new: no wait at all.
    waits.clear();
    apply(log, {event::down, 5, 6, 1});
    log.reading([&](int ms) { waits.push_back(ms); });
    EXPECT_TRUE(waits.empty());

    // A button held still: one millisecond, then the same reading again.
    const MouseState held = log.reading([&](int ms) { waits.push_back(ms); });
    EXPECT_EQ(waits, (std::vector<int>{1}));
    EXPECT_EQ(held.buttons, 1);
}

}  // namespace
}  // namespace sagix
