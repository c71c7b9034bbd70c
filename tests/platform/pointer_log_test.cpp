// The readings the window and the page hand the program, from the events
// their pointer reported in between: no click lost, a second press its own,
// and a reading waits only when nothing happened, a button held still until
// the program has something due.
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

// A reading of a program that never waits: one with its repeat due now.
MouseState read(pointer_log& log) {
    return log.reading([](int) {}, [] { return 0; });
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
        read(log);
        for (const event& e : c.before) apply(log, e);
        for (std::size_t k = 0; k < c.want.size(); ++k) {
            const MouseState got = read(log);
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
    ASSERT_EQ(read(log).buttons, 1);
    const MouseState where = log.position();
    EXPECT_EQ(where.buttons, 1);
    EXPECT_EQ(where.x, 30);
    const MouseState up = read(log);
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
    ASSERT_EQ(read(log).buttons, 1);
    log.place(320, 240);
    const MouseState up = read(log);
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
    ASSERT_EQ(read(log).buttons, 1);
    apply(log, {event::up, 30, 40, 1});
    apply(log, {event::down, 60, 70, 1});
    const MouseState let_go = read(log);
    EXPECT_EQ(let_go.buttons, 0);
    EXPECT_EQ(let_go.x, 30);
    const MouseState again = read(log);
    EXPECT_EQ(again.buttons, 1);
    EXPECT_EQ(again.x, 60);
    EXPECT_EQ(again.y, 70);
}

// An input for the program (a key, the wheel) ends a wait with the reading
// as it stands, once.
TEST(PointerLog, AnInputEndsTheWaitOnce) {
    pointer_log log;
    log.move_to(1, 1);
    read(log);
    std::vector<int> waits;
    const auto nothing_due = [] { return -1; };
    log.wake();
    log.reading([&](int ms) { waits.push_back(ms); }, nothing_due);
    EXPECT_TRUE(waits.empty());
    int left = 1;
    log.reading(
        [&](int ms) {
            waits.push_back(ms);
            if (--left == 0) apply(log, {event::move, 5, 6, 0});
        },
        nothing_due);
    EXPECT_EQ(waits, (std::vector<int>{-1}));
}

TEST(PointerLog, OnlyAReadingWithNothingNewWaits) {
    pointer_log log;
    log.move_to(1, 1);
    read(log);
    std::vector<int> waits;
    const auto nothing_due = [] { return -1; };
    // Nothing happened: the reading waits for events until one changes something.
    int left = 2;
    const MouseState moved = log.reading(
        [&](int ms) {
            waits.push_back(ms);
            if (--left == 0) apply(log, {event::move, 5, 6, 0});
        },
        nothing_due);
    EXPECT_EQ(waits, (std::vector<int>{-1, -1}));
    EXPECT_EQ(moved.x, 5);

    // Something new: no wait at all.
    waits.clear();
    apply(log, {event::down, 5, 6, 1});
    log.reading([&](int ms) { waits.push_back(ms); }, nothing_due);
    EXPECT_TRUE(waits.empty());

    // A button held still is nothing new: the reading waits for the pointer.
    left = 1;
    const MouseState let_go = log.reading(
        [&](int ms) {
            waits.push_back(ms);
            if (--left == 0) apply(log, {event::up, 5, 6, 1});
        },
        nothing_due);
    EXPECT_EQ(waits, (std::vector<int>{-1}));
    EXPECT_EQ(let_go.buttons, 0);
}

// A button held still while the program has something due (a repeat):
// the reading waits until then, as a wait of the backend's events with that
// timeout, and an event before then ends it at once.
TEST(PointerLog, AHeldButtonWaitsUntilTheDueTime) {
    struct due_case {
        const char* what;
        long long due;           // ticks when the program wants its reading
        long long event_at;      // ticks of a release, -1 for none
        std::vector<int> waits;  // the timeouts the backend is asked to wait
        long long returned_at;   // ticks when the reading returns
        int buttons;             // what it gives
    };
    const due_case table[] = {
        {"due in 300 ms, nothing happens", 400, -1, {300}, 400, 1},
        {"due long ago", 10, -1, {}, 100, 1},
        {"due now", 100, -1, {}, 100, 1},
        {"a release before it is due", 400, 130, {300}, 130, 0},
        {"a wake-up with nothing new, then the due time", 400, -2, {300, 250}, 400, 1},
    };
    for (const due_case& c : table) {
        pointer_log log;
        apply(log, {event::down, 5, 6, 1});
        read(log);
        long long clock = 100;
        std::vector<int> waits;
        const MouseState got = log.reading(
            [&](int ms) {
                waits.push_back(ms);
                if (c.event_at >= 0) {
                    clock = c.event_at;
                    apply(log, {event::up, 5, 6, 1});
                } else if (c.event_at == -2 && waits.size() == 1) {
                    clock += 50;  // an event that changes nothing for the program
                } else {
                    clock += ms;
                }
            },
            [&] { return pointer_log::until(c.due, clock); });
        EXPECT_EQ(waits, c.waits) << c.what;
        EXPECT_EQ(clock, c.returned_at) << c.what;
        EXPECT_EQ(got.buttons, c.buttons) << c.what;
    }
    EXPECT_EQ(pointer_log::until(-1, 100), -1);
}

}  // namespace
}  // namespace sagix
