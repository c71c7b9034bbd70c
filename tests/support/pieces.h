// Pieces of the program's screen that tests in several folders check, drawn
// directly the way the program must show them: text on a light grey face, the
// pointer read-out, the request panel's message line, a panel button and the
// plot painted afresh.
#pragma once

#include <functional>
#include <string>

#include "platform/graphics.h"
#include "plot/field.h"
#include "plot/table.h"
#include "support/screen.h"
#include "ui/gadget.h"

namespace sagix::test {

constexpr rect readout_area{20, 368, 150, 388};
constexpr rect info_area{0, 276, 159, 363};  // the browser row and the info box
constexpr rect message_line{106, 236, 534, 243};

// Whether a shows text in black at (tx, ty) on light grey, and nothing else.
inline ::testing::AssertionResult text_shown(rect a, int tx, int ty, const std::string& text) {
    return shows(a, drawn_by(a, [&] {
                     setfillstyle(1, 7);
                     bar(a.l, a.t, a.r, a.b);
                     setcolor(0);
                     outtextxy(tx, ty, text.c_str());
                 }));
}

// The read-out with its two lines, in ink on light grey.
inline void draw_readout(const char* x_line, const char* y_line, int ink = 0) {
    setfillstyle(1, 7);
    bar(readout_area.l, readout_area.t, readout_area.r, readout_area.b);
    setcolor(ink);
    outtextxy(20, 371, x_line);
    outtextxy(20, 381, y_line);
}

// Whether the request panel's message line shows exactly text, centred.
inline ::testing::AssertionResult message_shown(const std::string& text) {
    return text_shown(message_line, 320 - 8 * static_cast<int>(text.size()) / 2, 236, text);
}

// Whether the button at (x, top) of width w shows what gadget draws with
// label, followed by extra (a swatch, typed text).
inline ::testing::AssertionResult button_shows(int x, int top, int w, const std::string& label,
                                               const std::function<void()>& extra = {}) {
    const rect button{x, top, x + w, top + 11};
    ::testing::AssertionResult same = shows(button, drawn_by(button, [&] {
                                                gadget(x, top, w, label.c_str());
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

// Whether a, in the plot or the info box, looks as it does when the plot is
// painted afresh: the grid, then every record.
inline ::testing::AssertionResult looks_repainted(rect a) {
    return shows(a, drawn_by(a, [] {
                     table();
                     disp_q();
                 }));
}

}  // namespace sagix::test
