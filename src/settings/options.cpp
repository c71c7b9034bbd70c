// The one-press rows: Type switches the mode, two rows step a size 1..9,
// three step a colour 0..15 with its swatch, three switch a feature. Each
// redraws its own row raised with the new label, which is what releases it,
// then repaints the plot.
#include "settings/options.h"

#include <cstdio>

#include "platform/driver.h"
#include "plot/field.h"
#include "plot/mode.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"

namespace sagix {

namespace {

void step_size(button row, int& value, const char* format) {
    press_button(row);
    value = value + 1 > 9 ? 1 : value + 1;
    std::snprintf(s, sizeof s, format, value);
    mouse_off();
    relabel_button(row, s);
    repaint();
    show_pointer_and_pause();
}

// The colour labels hold no conversion: they are copied into s as they are.
void step_colour(button row, signed char& colour, const char* label) {
    press_button(row);
    colour = static_cast<signed char>(colour + 1 > 15 ? 0 : colour + 1);
    std::snprintf(s, sizeof s, "%s", label);
    mouse_off();
    relabel_button(row, s);
    draw_swatch(row, colour);
    repaint();
    show_pointer_and_pause();
}

void flip(button row, signed char& on, const char* on_label, const char* off_label) {
    press_button(row);
    mouse_off();
    on = on == 0 ? 1 : 0;
    relabel_button(row, on == 1 ? on_label : off_label);
    repaint();
    show_pointer_and_pause();
}

}  // namespace

// The records stay as they are and are redrawn under the next mode; the last
// mode, or a pln_rad out of range, goes back to the first.
void type() {
    press_button(button::type);
    mouse_off();
    pln_rad = pln_rad >= 0 && pln_rad < mode_count - 1 ? pln_rad + 1 : 0;
    show_mode();
    repaint();
    delay(100);
    mouse_on();
}

void arrow_size() {
    step_size(button::arrow_size, arsize, "Arrow Size: %3d");
}

void line_size() {
    step_size(button::line_size, veclen, "Vec Length: %3d");
}

void pen_color() {
    step_colour(button::pen_color, pencolor, "Pen  Color:    ");
}

void paper_color() {
    step_colour(button::paper_color, papercolor, "PaperColor:    ");
}

// One character shorter than the other labels, so it sits 4 pixels further right.
void grid_color() {
    step_colour(button::grid_color, gridcolor, "GridColor:    ");
}

void border_line() {
    flip(button::border_line, border, "BorderLine:  On", "BorderLine: Off");
}

void start_point() {
    flip(button::start_point, spoint, "StartPoint:  On", "StartPoint: Off");
}

void coordinates() {
    flip(button::coordinates, coords, "Coords    :  On", "Coords    : Off");
}

}  // namespace sagix
