// Rows lie at ly plus a fixed offset, the title alone at the top of the
// screen. A label is the one setup draws; the commands later put texts of
// their own on some rows, which is why "Grid  Size:  50" is not formatted
// from gridsize.
#include "ui/buttons.h"

#include "platform/graphics.h"
#include "state/state.h"
#include "ui/gadget.h"

namespace sagix {

namespace {

struct place {
    int x, dy, w;
    const char* label;
};

// Indexed by button.
const place places[] = {
    {0, 0, 158, "SAGIX FIELD PLOT"},
    {0, 0, 158, "Type:PLANE"},
    {0, 13, 38, "NEW"},
    {40, 13, 38, "LOAD"},
    {80, 13, 38, "SAVE"},
    {120, 13, 38, "REC"},
    {0, 26, 38, "DISP"},
    {40, 26, 38, "DATA"},
    {80, 26, 38, ".BMP"},
    {120, 26, 38, "QUIT"},
    {35, 40, 28, "Z+"},
    {65, 40, 28, "/\\"},
    {95, 40, 28, "Z-"},
    {35, 53, 28, "<"},
    {65, 53, 28, "[]"},
    {95, 53, 28, ">"},
    {35, 66, 28, "SET"},
    {65, 66, 28, "\\/"},
    {95, 66, 28, "ORJ"},
    {0, 80, 158, "Arrow Size:   4"},
    {0, 93, 158, "Vec Length:   1"},
    {0, 106, 158, "Grid  Size:  50"},
    {0, 119, 158, "Pen  Color: xxx"},
    {0, 132, 158, "PaperColor: xxx"},
    {0, 145, 158, "Grid Color:  On"},
    {0, 158, 158, "BorderLine:  On"},
    {0, 171, 158, "StartPoint:  On"},
    {0, 184, 158, "Coords    :  On"},
    {0, 197, 158, "R minimum : Off"},
    {0, 210, 158, "R maximum : Off"},
    {0, 223, 158, "r minimum : Off"},
    {0, 236, 158, "X Scale   :10.0"},
    {0, 249, 158, "Y Scale   :10.0"},
    {0, 263, 38, "<<<"},
    {40, 263, 78, "0001"},
    {120, 263, 38, ">>>"},
};
static_assert(sizeof places / sizeof places[0] == static_cast<int>(button::next) + 1);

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
