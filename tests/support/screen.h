// Pictures compared with pictures: what the code under test drew against the
// same picture drawn directly with the device's primitives on a cleared
// screen, pixel for pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics.h"

namespace sagix::test {

using pixels = std::vector<std::uint8_t>;  // colour numbers, row by row

struct rect {
    int l, t, r, b;  // both corners included; on the screen
};

constexpr rect whole_screen{0, 0, screen_w - 1, screen_h - 1};
constexpr rect plot_area{160, 0, 639, 479};

inline pixels grab(rect a = whole_screen) {
    pixels out;
    for (int py = a.t; py <= a.b; ++py) {
        const std::uint8_t* row = framebuffer() + py * screen_w;
        out.insert(out.end(), row + a.l, row + a.r + 1);
    }
    return out;
}

// The part a of a copy of the whole screen.
inline pixels part(const pixels& whole, rect a) {
    pixels out;
    for (int py = a.t; py <= a.b; ++py) {
        const auto row = whole.begin() + py * screen_w;
        out.insert(out.end(), row + a.l, row + a.r + 1);
    }
    return out;
}

// What draw leaves in a on a black screen. The screen under test is put back
// afterwards; the drawing colour and fill are not.
template <class Draw>
pixels drawn_by(rect a, Draw draw) {
    std::vector<std::uint8_t> keep(
        static_cast<std::size_t>(imagesize(0, 0, screen_w - 1, screen_h - 1)));
    getimage(0, 0, screen_w - 1, screen_h - 1, keep.data());
    clear_device();
    draw();
    pixels out = grab(a);
    putimage(0, 0, keep.data(), 0);
    return out;
}
template <class Draw>
pixels drawn_by(Draw draw) {
    return drawn_by(whole_screen, draw);
}

// Equal copies of a; the failure names how many pixels differ and the first.
inline ::testing::AssertionResult same_pixels(const pixels& got, const pixels& want,
                                              rect a = whole_screen) {
    const int w = a.r - a.l + 1;
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(a.b - a.t + 1);
    if (got.size() != size || want.size() != size)
        return ::testing::AssertionFailure()
               << "copies of " << got.size() << " and " << want.size() << " pixels, not " << size;
    int differ = 0;
    std::size_t first = 0;
    for (std::size_t k = 0; k < size; ++k)
        if (got[k] != want[k] && differ++ == 0) first = k;
    if (differ == 0) return ::testing::AssertionSuccess();
    const int k = static_cast<int>(first);
    return ::testing::AssertionFailure()
           << differ << " pixels differ, first at (" << a.l + k % w << ", " << a.t + k / w
           << "): got " << int{got[first]} << ", want " << int{want[first]};
}

// Whether the screen shows exactly want in a.
inline ::testing::AssertionResult shows(rect a, const pixels& want) {
    return same_pixels(grab(a), want, a);
}

// Copies of the whole screen equal within a.
inline ::testing::AssertionResult same_in(const pixels& got, const pixels& want, rect a) {
    return same_pixels(part(got, a), part(want, a), a);
}

inline int count_colour(int c) {
    int k = 0;
    for (int p = 0; p < screen_w * screen_h; ++p) k += framebuffer()[p] == c;
    return k;
}

inline int lit_pixels() {
    return screen_w * screen_h - count_colour(0);
}

}  // namespace sagix::test
