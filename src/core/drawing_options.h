// The drawing settings sagix --export takes from its command line: the
// settings a user changes most on the panel. The command line's table names
// them as the panel names them; here are the readers of their values and
// what they set.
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

// The readers of the values, each the whole of value or nothing.
std::optional<int> read_whole(const char* value, int lo, int hi);  // lo to hi
std::optional<int> read_colour(const char* value);       // 0 to 15, or a colour's name ("yellow")
std::optional<float> read_scale(const char* value);      // finite, above 0
std::optional<float> read_grid_size(const char* value);  // finite, from 0 (Off)

// The settings put into the program's variables, as the panel's rows would:
// the scales as X Scale and Y Scale take them, X first.
void apply_drawing(const drawing_settings& d);

}  // namespace sagix
