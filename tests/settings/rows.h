// Shared by the settings tests: a fixture with the cursor shown as the
// program shows it, and a comparison of a panel button with the same button
// drawn by gadget on a scratch screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "support/fixture.h"
#include "ui/gadget.h"
#include "ui/mouse.h"

namespace sagix::test {

// As in the command loop: the mouse reset and the cursor shown (count 0).
class Settings : public Sagix {
   protected:
    void SetUp() override {
        Sagix::SetUp();
        init_mouse();
        mouse_on();
    }
};

// The pixels of a rectangle, both corners included, row by row.
inline std::vector<std::uint8_t> pixels(int l, int t, int r, int b) {
    std::vector<std::uint8_t> p;
    for (int py = t; py <= b; ++py)
        for (int px = l; px <= r; ++px) p.push_back(static_cast<std::uint8_t>(getpixel(px, py)));
    return p;
}

// Whether the button at (x, top) of width w shows what gadget draws with
// label, followed by extra (a swatch, typed text). The screen is put back
// afterwards; the drawing colour and fill are not.
inline ::testing::AssertionResult button_shows(int x, int top, int w, const std::string& label,
                                               const std::function<void()>& extra = {}) {
    std::vector<std::uint8_t> screen(imagesize(0, 0, screen_w - 1, screen_h - 1));
    getimage(0, 0, screen_w - 1, screen_h - 1, screen.data());
    const std::vector<std::uint8_t> shown = pixels(x, top, x + w, top + 11);
    clear_device();
    gadget(x, top, w, label.c_str());
    if (extra) extra();
    const bool same = pixels(x, top, x + w, top + 11) == shown;
    putimage(0, 0, screen.data(), 0);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the button at y " << top << " does not show \"" << label << "\"";
}

// A full-width panel row.
inline ::testing::AssertionResult row_shows(int top, const std::string& label,
                                            const std::function<void()>& extra = {}) {
    return button_shows(0, top, 158, label, extra);
}

}  // namespace sagix::test
