// Pictures compared with pictures: what the code under test drew against the
// same picture drawn directly with the device's primitives on a cleared
// screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics.h"

namespace sagix::test {

using frame = std::vector<std::uint8_t>;

inline frame grab() {
    return frame(framebuffer(), framebuffer() + screen_w * screen_h);
}

// The picture that draw leaves on a cleared screen.
template <class Draw>
frame drawn_by(Draw draw) {
    clear_device();
    draw();
    return grab();
}

// Equal within the rectangle l..r, t..b (both corners included); the failure
// names how many pixels differ and the first of them.
inline ::testing::AssertionResult same_in(const frame& got, const frame& want, int l = 0, int t = 0,
                                          int r = screen_w - 1, int b = screen_h - 1) {
    int differ = 0, fx = -1, fy = -1;
    for (int py = t; py <= b; ++py)
        for (int px = l; px <= r; ++px) {
            const int k = py * screen_w + px;
            if (got[k] == want[k]) continue;
            if (differ++ == 0) fx = px, fy = py;
        }
    if (differ == 0) return ::testing::AssertionSuccess();
    const int k = fy * screen_w + fx;
    return ::testing::AssertionFailure()
           << differ << " pixels differ, first at (" << fx << ", " << fy << "): got " << int(got[k])
           << ", want " << int(want[k]);
}

inline int lit_pixels() {
    int k = 0;
    for (int p = 0; p < screen_w * screen_h; ++p) k += framebuffer()[p] != 0;
    return k;
}

}  // namespace sagix::test
