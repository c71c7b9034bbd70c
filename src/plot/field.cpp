// Every record drawn as an arrow, the browser that steps through them with a
// highlight, and the info panel of the current record. The highlight is only
// pixels: a full redraw draws every arrow in the pen colour again.
#include "plot/field.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/clip.h"
#include "plot/decimal_text.h"
#include "plot/glyph.h"
#include "plot/mode.h"
#include "plot/table.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/lower_panel.h"

namespace sagix {

namespace {

constexpr double degrees = 57.29577951308232;

bool in_store(int k) {
    return k >= 0 && k < slots;
}

// Record k as an arrow in the current colour, as the mode places it.
void draw_record(int k) {
    const plot_clip inside;
    if (in_store(k)) mode().draw(x[k], y[k], u[k], v[k]);
}

// One step of the browser: the current arrow loses its highlight, and the
// next one in the direction, if the bound allows, gains it.
void browse(button b, bool forward) {
    press_button(b);
    setcolor(pencolor);
    draw_record(oknum);
    if (forward ? oknum < browser_last : oknum > 1) {
        oknum += forward ? 1 : -1;
        setcolor(pencolor + 2);
        draw_record(oknum);
        info();
    }
    delay(50);
    release_button(b);
}

// One line of the info box: the label, then the value as "%#10.3f" gives it
// (its text always has a point, so the # adds nothing).
void info_line(int k, const char* label, float value) {
    char number[decimal_text_max];
    const char* end = put_decimals(number, value, 3);
    const std::size_t size = end ? static_cast<std::size_t>(end - number) : 0;
    const std::size_t used = std::strlen(label);
    if (end && used + 10 + size < sizeof s) {
        const std::size_t pad = size < 10 ? 10 - size : 0;
        std::memcpy(s, label, used);
        std::memset(s + used, ' ', pad);
        std::memcpy(s + used + pad, number, size + 1);
    } else {
        std::snprintf(s, sizeof s, "%s%#10.3f", label, double{value});
    }
    outtextxy(info_lines.x, info_lines.y(k), s);
}

}  // namespace

void disp_q() {
    setcolor(pencolor);
    const display_mode& m = mode();
    {
        const plot_clip inside;
        for (i = 1; i + 1 < n && i < slots; ++i) m.draw(x[i], y[i], u[i], v[i]);
    }
    info();
}

void repaint() {
    table();
    disp_q();
}

void highlight() {
    setcolor(pencolor + 2);
    if (oknum >= 1 && oknum <= n - 2) draw_record(oknum);
    info();
}

void disp() {
    press_button(button::disp);
    disp_q();
    release_button(button::disp);
}

void prev() {
    browse(button::prev, false);
}

void next() {
    browse(button::next, true);
}

void info() {
    setfillstyle(1, 7);
    setcolor(0);
    std::snprintf(s, sizeof s, "%4d", oknum);
    const box& cell = record_number_cell;
    bar(cell.x1, cell.y1, cell.x2, cell.y2);
    outtextxy(cell.x1, cell.y1, s);
    bar(info_face.x1, info_face.y1, info_face.x2, info_face.y2);
    setcolor(0);

    const bool held = in_store(oknum);
    const float xv = held ? x[oknum] : 0, yv = held ? y[oknum] : 0;
    const float uv = held ? u[oknum] : 0, vv = held ? v[oknum] : 0;
    const float r =
        static_cast<float>(std::sqrt(std::pow(double{uv}, 2) + std::pow(double{vv}, 2)));
    const float tet = static_cast<float>(alfa(uv, vv) * degrees);
    info_line(0, mode().x_label, xv);
    info_line(1, mode().y_label, yv);
    info_line(2, "u:", uv);
    info_line(3, "v:", vv);
    info_line(4, "r:", r);
    info_line(5, "\xE9:", tet);
}

}  // namespace sagix
