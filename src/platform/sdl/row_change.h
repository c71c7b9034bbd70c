// Which pixels of a framebuffer row differ from the row as the window last
// showed it: the device marks the rows that drawing touched, and a touched
// row often holds what it held (a button drawn over in the same colours, a
// bevel whose middle stays), so only the columns that really changed are
// converted and sent to the display. Kept apart from SDL so that the tests
// can check it.
#pragma once

#include <cstdint>
#include <cstring>

namespace sagix::sdl {

// Columns from to to, both included; none when from > to.
struct span {
    int from, to;
};

// The first and last column where row now differs from row was, w pixels
// each, w a multiple of 8. Compares eight pixels at a time, from each end.
inline span changed_span(const std::uint8_t* now, const std::uint8_t* was, int w) {
    const auto differ = [&](int k) {
        std::uint64_t a, b;
        std::memcpy(&a, now + k, 8);
        std::memcpy(&b, was + k, 8);
        return a ^ b;
    };
    int from = 0;
    while (from < w && !differ(from)) from += 8;
    if (from == w) return {w, -1};
    int to = w - 8;
    while (!differ(to)) to -= 8;
    // Within the two groups, byte by byte, whatever the byte order.
    while (now[from] == was[from]) ++from;
    to += 7;
    while (now[to] == was[to]) --to;
    return {from, to};
}

}  // namespace sagix::sdl
