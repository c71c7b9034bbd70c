// The control panel as setup draws it: every button with its start label,
// the three colour swatches and the two boxes. Rows lie at ly plus a fixed
// offset; everything between buttons stays black.
#include <cstdio>

#include "core/program.h"
#include "core/state.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "ui/gadget.h"

namespace sagix {

namespace {

struct button {
    int x, dy, w;  // dy: row offset from ly; the title row alone sits at 0
    const char* label;
};

const button title = {0, 0, 158, "SAGIX FIELD PLOT"};

const button buttons[] = {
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
};

const button browser[] = {
    {0, 263, 38, "<<<"},
    {40, 263, 78, "0001"},
    {120, 263, 38, ">>>"},
};

void draw_button(const button& b, int base) {
    gadget(b.x, base + b.dy, b.w, b.label);
}

void swatch(int colour, int top, int bottom) {
    setfillstyle(1, colour);
    bar(116, ly + top, 138, ly + bottom);
}

}  // namespace

void setup() {
    int gdriver = 0, gmode = 0;
    initgraph(&gdriver, &gmode, "");
    if (graphresult() != 0) {
        std::printf("Graphics error ...\n");
        std::fflush(stdout);
        exit_program(1);
    }
    draw_button(title, 0);
    for (const button& b : buttons) draw_button(b, ly);
    swatch(pencolor, 121, 128);
    swatch(papercolor, 134, 141);
    swatch(gridcolor, 147, 153);
    for (const button& b : browser) draw_button(b, ly);
    gadget_box(0, ly + 276, 158, ly + 350);
    gadget_box(0, ly + 352, 158, ly + 376);
}

}  // namespace sagix
