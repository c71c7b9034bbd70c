// Pieces of the program's screen that tests in several folders check, made
// the way the program must show them but not by its code: text on a light
// grey face, the pointer read-out and the info panel, the request panel's
// message line and a panel button are laid out pixel by pixel from the font;
// the plot of the start view is drawn with the device's primitives from
// positions worked out by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/graphics.h"
#include "support/arrow.h"
#include "support/screen.h"

namespace sagix::test {

constexpr rect readout_area{20, 368, 150, 388};
constexpr rect info_area{0, 276, 159, 363};  // the browser row and the info box
constexpr rect message_line{106, 236, 534, 243};

// Screens laid out pixel by pixel, without the device's drawing routines.
inline void put(pixels& screen, int px, int py, int c) {
    if (px >= 0 && px < screen_w && py >= 0 && py < screen_h)
        screen[static_cast<std::size_t>(py) * screen_w + px] = static_cast<std::uint8_t>(c);
}

inline void fill(pixels& screen, rect r, int c) {
    for (int py = r.t; py <= r.b; ++py)
        for (int px = r.l; px <= r.r; ++px) put(screen, px, py, c);
}

// Each character is the font's 8 x 8 cell, 8 pixels on from the one before;
// set bits in ink, clear ones leave what is there.
inline void letter(pixels& screen, int x, int y, const std::string& text, int ink) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char* cell = font8x8[static_cast<unsigned char>(text[k])];
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                if (cell[row] & (0x80 >> col))
                    put(screen, x + 8 * static_cast<int>(k) + col, y + row, ink);
    }
}

inline pixels black_screen() {
    return pixels(static_cast<std::size_t>(screen_w) * screen_h, 0);
}

// A black screen with light grey rectangles and texts over them.
struct text_at {
    int x, y;
    std::string text;
};
inline pixels laid_out(const std::vector<rect>& grey, const std::vector<text_at>& texts,
                       int ink = 0) {
    pixels screen = black_screen();
    for (const rect& g : grey) fill(screen, g, 7);
    for (const text_at& t : texts) letter(screen, t.x, t.y, t.text, ink);
    return screen;
}

// Whether a shows text in black at (tx, ty) on light grey, and nothing else.
inline ::testing::AssertionResult text_shown(rect a, int tx, int ty, const std::string& text) {
    return shows(a, part(laid_out({a}, {{tx, ty, text}}), a));
}

// The read-out with its two lines, in ink on light grey.
inline pixels readout_screen(const std::string& x_line, const std::string& y_line, int ink = 0) {
    return laid_out({readout_area}, {{20, 371, x_line}, {20, 381, y_line}}, ink);
}

// The info panel of a record: its number right-aligned in four characters on
// the browser row, then its six lines (x or radius, y or angle, u, v, length,
// direction) in the cleared box.
inline pixels info_screen(const std::string& number, const std::vector<std::string>& lines) {
    std::vector<text_at> texts = {{64, 278, number}};
    for (std::size_t k = 0; k < lines.size(); ++k)
        texts.push_back({20, 296 + 10 * static_cast<int>(k), lines[k]});
    return laid_out({{64, 278, 100, 286}, {2, 292, 156, 362}}, texts);
}

// Whether the request panel's message line shows exactly text, centred.
inline ::testing::AssertionResult message_shown(const std::string& text) {
    return text_shown(message_line, 320 - 8 * static_cast<int>(text.size()) / 2, 236, text);
}

// A raised button at (x, top) of width w on a black screen: x to x + w by
// top to top + 11, white top and left edges, dark grey right and bottom ones
// (the corners they share are dark grey), a light grey face and the label in
// black, centred: from x + (w - 8 * length) / 2 + 1, two rows down.
inline pixels button_screen(int x, int top, int w, const std::string& label) {
    pixels screen = black_screen();
    fill(screen, {x, top, x + w, top}, 15);
    fill(screen, {x, top, x, top + 11}, 15);
    fill(screen, {x + w, top, x + w, top + 11}, 8);
    fill(screen, {x, top + 11, x + w, top + 11}, 8);
    fill(screen, {x + 1, top + 1, x + w - 1, top + 10}, 7);
    letter(screen, x + (w - 8 * static_cast<int>(label.size())) / 2 + 1, top + 2, label, 0);
    return screen;
}

// Whether the button at (x, top) of width w shows that button with label,
// with extra (a swatch, typed text) drawn over it.
inline ::testing::AssertionResult button_shows(int x, int top, int w, const std::string& label,
                                               const std::function<void()>& extra = {}) {
    const rect button{x, top, x + w, top + 11};
    const pixels raised = button_screen(x, top, w, label);
    ::testing::AssertionResult same =
        shows(button, drawn_by(button, [&] {
                  for (int py = button.t; py <= button.b; ++py)
                      for (int px = button.l; px <= button.r; ++px)
                          putpixel(px, py, raised[py * screen_w + px]);
                  if (extra) extra();
              }));
    if (!same) same << " in the button at y " << top << " against \"" << label << "\"";
    return same;
}

// A full-width panel row.
inline ::testing::AssertionResult row_shows(int top, const std::string& label,
                                            const std::function<void()>& extra = {}) {
    return button_shows(0, top, 158, label, extra);
}

// The plot area of the start view painted afresh, drawn with the device's
// primitives from positions worked out by hand: dark grey paper, light grey
// lines every 48 pixels from the origin at the top left, green labels 0.00 to
// 9.00 along both axes, the black border, then the given arrows in yellow
// with start circles of radius 19.
inline pixels start_view_plot(const std::vector<arrow_points>& arrows = {}) {
    return drawn_by(plot_area, [&] {
        setfillstyle(1, 8);
        bar(160, 0, 639, 479);
        for (int k = 0; k < 10; ++k) {
            const std::string units = std::to_string(k) + ".00";
            setcolor(7);
            line(160 + 48 * k, 0, 160 + 48 * k, 479);
            setcolor(2);
            outtextxy(163 + 48 * k, 2, units.c_str());
        }
        for (int k = 0; k < 10; ++k) {
            const std::string units = std::to_string(k) + ".00";
            setcolor(7);
            line(160, 48 * k, 639, 48 * k);
            setcolor(2);
            outtextxy(163, 2 + 48 * k, units.c_str());
        }
        setcolor(0);
        rectangle(160, 0, 639, 479);
        for (const arrow_points& a : arrows) draw_arrow(14, 19, a);
    });
}

}  // namespace sagix::test
