// Rows lie at ly plus a fixed offset, the title alone at the top of the
// screen. A label is the one setup draws; the commands later put texts of
// their own on some rows, which is why "Grid  Size:  50" is not formatted
// from gridsize.
#include "ui/buttons.h"

#include <cstddef>
#include <iterator>

#include "platform/graphics.h"
#include "state/state.h"
#include "ui/gadget.h"

namespace sagix {

namespace {

struct place {
    button id;
    int x, dy, w;
    const char* label;
};

using b = button;

// Indexed by button: row k names button k, which the compiler checks.
constexpr place places[] = {
    {b::title, 0, 0, 158, "SAGIX FIELD PLOT"},
    {b::type, 0, 0, 158, "Type:PLANE"},
    {b::new_records, 0, 13, 38, "NEW"},
    {b::load, 40, 13, 38, "LOAD"},
    {b::save, 80, 13, 38, "SAVE"},
    {b::rec, 120, 13, 38, "REC"},
    {b::disp, 0, 26, 38, "DISP"},
    {b::data, 40, 26, 38, "DATA"},
    {b::bmp, 80, 26, 38, ".BMP"},
    {b::quit, 120, 26, 38, "QUIT"},
    {b::zoom_in, 35, 40, 28, "Z+"},
    {b::move_up, 65, 40, 28, "/\\"},
    {b::zoom_out, 95, 40, 28, "Z-"},
    {b::move_left, 35, 53, 28, "<"},
    {b::pan, 65, 53, 28, "[]"},
    {b::move_right, 95, 53, 28, ">"},
    {b::set, 35, 66, 28, "SET"},
    {b::move_down, 65, 66, 28, "\\/"},
    {b::orj, 95, 66, 28, "ORJ"},
    {b::arrow_size, 0, 80, 158, "Arrow Size:   4"},
    {b::line_size, 0, 93, 158, "Vec Length:   1"},
    {b::grid_size, 0, 106, 158, "Grid  Size:  50"},
    {b::pen_color, 0, 119, 158, "Pen  Color: xxx"},
    {b::paper_color, 0, 132, 158, "PaperColor: xxx"},
    {b::grid_color, 0, 145, 158, "Grid Color:  On"},
    {b::border_line, 0, 158, 158, "BorderLine:  On"},
    {b::start_point, 0, 171, 158, "StartPoint:  On"},
    {b::coordinates, 0, 184, 158, "Coords    :  On"},
    {b::r_min, 0, 197, 158, "R minimum : Off"},
    {b::r_max, 0, 210, 158, "R maximum : Off"},
    {b::vec_min, 0, 223, 158, "r minimum : Off"},
    {b::x_sca, 0, 236, 158, "X Scale   :10.0"},
    {b::y_sca, 0, 249, 158, "Y Scale   :10.0"},
    {b::prev, 0, 263, 38, "<<<"},
    {b::record_number, 40, 263, 78, "0001"},
    {b::next, 120, 263, 38, ">>>"},
};

constexpr bool rows_in_button_order() {
    for (std::size_t k = 0; k < std::size(places); ++k)
        if (places[k].id != static_cast<button>(k)) return false;
    return static_cast<int>(std::size(places)) == button_count;
}
static_assert(rows_in_button_order());

// Rows from the row's top, x from 116 to 138; the grid swatch is one row
// shorter than the other two.
struct swatch {
    button row;
    int top, bottom;
};
const swatch swatches[] = {
    {button::pen_color, 2, 9}, {button::paper_color, 2, 9}, {button::grid_color, 2, 8}};

const place& at(button b) {
    return places[static_cast<int>(b)];
}

}  // namespace

int button_left(button b) {
    return at(b).x;
}

const char* start_label(button b) {
    return at(b).label;
}

int button_top(button b) {
    return b == button::title ? at(b).dy : ly + at(b).dy;
}

bool on_button(button b, int px, int py) {
    return px >= at(b).x && px <= at(b).x + at(b).w && py >= button_top(b) &&
           py <= button_top(b) + 11;
}

void draw_buttons(button first, button last) {
    for (int k = static_cast<int>(first); k <= static_cast<int>(last); ++k)
        relabel_button(static_cast<button>(k), places[k].label);
}

void press_button(button b) {
    gadget_in(at(b).x, button_top(b), at(b).w);
}

void release_button(button b) {
    gadget_out(at(b).x, button_top(b), at(b).w);
}

void relabel_button(button b, const char* label) {
    gadget(at(b).x, button_top(b), at(b).w, label);
}

void draw_swatch(button row, int colour) {
    for (const swatch& sw : swatches) {
        if (sw.row != row) continue;
        setfillstyle(1, colour);
        bar(116, button_top(row) + sw.top, 138, button_top(row) + sw.bottom);
    }
}

}  // namespace sagix
