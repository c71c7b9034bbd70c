// The drawing options of sagix --export: the settings a user changes most on
// the panel, named as the panel names them. Each is one row of the table in
// drawing_options.cpp, in the form of the command line's own rows.
#pragma once

#include <optional>

namespace sagix {

// What the options asked; what was not asked keeps its start value.
struct drawing_settings {
    std::optional<float> x_scale, y_scale, grid_size;
    std::optional<int> arrow_size, vec_length;
    std::optional<int> pen_color, paper_color, grid_color;
    bool no_border = false, no_start_point = false, no_coords = false;
};

struct drawing_option {
    const char* name;  // without the leading "--"
    const char* arg;   // the argument's name in the usage text; null: none taken
    const char* help;
    bool (*take)(drawing_settings& d, const char* value);  // false: a value it does not take
};

extern const drawing_option drawing_options[];
extern const int drawing_option_count;

// The settings put into the program's variables, as the panel's rows would:
// the scales as X Scale and Y Scale take them, X first.
void apply_drawing(const drawing_settings& d);

}  // namespace sagix
