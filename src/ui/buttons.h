// The panel's buttons by name, placed by one table. Every command presses,
// releases and relabels its own button through these names; each cell of the
// command loop's hit bands (core/dispatch.cpp) names the button it lies on.
#pragma once

namespace sagix {

// In the order setup draws them: row by row, left to right.
enum class button {
    title,
    type,
    new_records,
    load,
    save,
    rec,
    disp,
    data,
    bmp,
    quit,
    zoom_in,
    move_up,
    zoom_out,
    move_left,
    pan,
    move_right,
    set,
    move_down,
    orj,
    arrow_size,
    line_size,
    grid_size,
    pen_color,
    paper_color,
    grid_color,
    border_line,
    start_point,
    coordinates,
    r_min,
    r_max,
    vec_min,
    x_sca,
    y_sca,
    prev,
    record_number,
    next,
};
constexpr int button_count = static_cast<int>(button::next) + 1;

int button_left(button b);
int button_top(button b);
const char* start_label(button b);         // the label setup draws
bool on_button(button b, int px, int py);  // the pixel lies on the button's face

void draw_buttons(button first, button last);  // raised, with their start labels
void press_button(button b);                   // sunk in, then 50 ms
void release_button(button b);                 // raised again
void relabel_button(button b, const char* label);

// The colour swatch over the end of the pen, paper or grid colour row.
void draw_swatch(button row, int colour);

}  // namespace sagix
