// The columns of a row that differ from the row as the window showed it.
#include "platform/sdl/row_change.h"

#include <gtest/gtest.h>

#include <vector>

namespace sagix {
namespace {

TEST(RowChange, FirstAndLastColumnThatDiffer) {
    struct change_case {
        std::vector<int> changed;  // columns given another value
        int from, to;              // what the span should be
    };
    // At the ends of the row, on both sides of a group of eight, within one
    // group, far apart, and nothing at all.
    const change_case table[] = {
        {{}, 640, -1},      {{0}, 0, 0},
        {{639}, 639, 639},  {{7}, 7, 7},
        {{8}, 8, 8},        {{7, 8}, 7, 8},
        {{3, 5}, 3, 5},     {{0, 639}, 0, 639},
        {{35, 63}, 35, 63}, {{100, 101, 102}, 100, 102},
    };
    for (const change_case& c : table) {
        std::vector<std::uint8_t> was(640), now(640);
        for (int k = 0; k < 640; ++k) was[k] = now[k] = static_cast<std::uint8_t>(k % 16);
        for (int k : c.changed) now[k] ^= 9;
        const sdl::span got = sdl::changed_span(now.data(), was.data(), 640);
        EXPECT_EQ(got.from, c.from) << "first of " << c.changed.size();
        EXPECT_EQ(got.to, c.to) << "last of " << c.changed.size();
    }
}

}  // namespace
}  // namespace sagix
