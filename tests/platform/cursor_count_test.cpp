#include "platform/cursor_count.h"

#include <gtest/gtest.h>

#include <string>

namespace sagix {
namespace {

struct count_case {
    const char* calls;  // r reset, s show, h hide
    int count;
    bool seen;  // what the last call said
};

// The count nests: as many shows as hides bring the cursor back, a show
// never lifts it above 0, and a reset hides it whatever came before.
TEST(CursorCount, NestsAndNeverRisesAboveZero) {
    const count_case cases[] = {
        {"r", -1, false},    {"rs", 0, true},      {"rss", 0, true},    {"rsh", -1, false},
        {"rshh", -2, false}, {"rshhs", -1, false}, {"rshhss", 0, true}, {"rssh", -1, false},
        {"rsr", -1, false},  {"h", -2, false},     {"s", 0, true},
    };
    for (const count_case& c : cases) {
        cursor_count cursor;
        bool seen = false;
        for (char call : std::string(c.calls))
            seen = call == 'r' ? cursor.reset() : call == 's' ? cursor.show() : cursor.hide();
        EXPECT_EQ(cursor.count, c.count) << c.calls;
        EXPECT_EQ(seen, c.seen) << c.calls;
    }
}

}  // namespace
}  // namespace sagix
