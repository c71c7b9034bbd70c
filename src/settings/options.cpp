// The one-press rows: Type switches the mode, two rows step a size 1..9,
// three step a colour 0..15 with its swatch, three switch a feature. Each
// redraws its own row raised with the new label, which is what releases it,
// then repaints the plot.
#include "settings/options.h"

#include <cstdio>

#include "core/state.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "ui/gadget.h"
#include "ui/mouse.h"

namespace sagix {

namespace {

struct swatch {
    int top, bottom;  // offsets from ly; x runs 116..138
};

void step_size(int dy, int& value, const char* format) {
    gadget_in(0, ly + dy, 158);
    value = value + 1 > 9 ? 1 : value + 1;
    std::snprintf(s, sizeof s, format, value);
    mouse_off();
    gadget(0, ly + dy, 158, s);
    repaint();
    show_pointer_and_pause();
}

// The colour labels hold no conversion: they are copied into s as they are.
void step_colour(int dy, signed char& colour, const char* label, swatch sw) {
    gadget_in(0, ly + dy, 158);
    colour = static_cast<signed char>(colour + 1 > 15 ? 0 : colour + 1);
    std::snprintf(s, sizeof s, "%s", label);
    mouse_off();
    gadget(0, ly + dy, 158, s);
    setfillstyle(1, colour);
    bar(116, ly + sw.top, 138, ly + sw.bottom);
    repaint();
    show_pointer_and_pause();
}

void flip(int dy, signed char& on, const char* on_label, const char* off_label) {
    gadget_in(0, ly + dy, 158);
    mouse_off();
    on = on == 0 ? 1 : 0;
    gadget(0, ly + dy, 158, on == 1 ? on_label : off_label);
    repaint();
    show_pointer_and_pause();
}

}  // namespace

// The records stay as they are and are redrawn under the other mode.
void type() {
    gadget_in(0, ly, 158);
    mouse_off();
    pln_rad = pln_rad == 0 ? 1 : 0;
    gadget(0, ly, 158, pln_rad == 1 ? "Type: RADIAL" : "Type: PLANE");
    repaint();
    delay(100);
    mouse_on();
}

void arrow_size() {
    step_size(80, arsize, "Arrow Size: %3d");
}

void line_size() {
    step_size(93, veclen, "Vec Length: %3d");
}

void pen_color() {
    step_colour(119, pencolor, "Pen  Color:    ", {121, 128});
}

void paper_color() {
    step_colour(132, papercolor, "PaperColor:    ", {134, 141});
}

// One character shorter than the other labels, so it sits 4 pixels further right.
void grid_color() {
    step_colour(145, gridcolor, "GridColor:    ", {147, 153});
}

void border_line() {
    flip(158, border, "BorderLine:  On", "BorderLine: Off");
}

void start_point() {
    flip(171, spoint, "StartPoint:  On", "StartPoint: Off");
}

void coordinates() {
    flip(184, coords, "Coords    :  On", "Coords    : Off");
}

}  // namespace sagix
