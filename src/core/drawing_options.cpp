#include "core/drawing_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "settings/limits.h"
#include "state/state.h"

namespace sagix {

namespace {

// The colours by number or by name, in the device's order.
constexpr const char* colour_names[16] = {
    "black",    "blue",         "green",    "cyan",      "red",        "magenta",
    "brown",    "lightgray",    "darkgray", "lightblue", "lightgreen", "lightcyan",
    "lightred", "lightmagenta", "yellow",   "white",
};

// A whole number from lo to hi, all of value.
std::optional<int> whole(const char* value, int lo, int hi) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(value, &end, 10);
    if (end == value || *end || errno || n < lo || n > hi) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<int> colour(const char* value) {
    for (int c = 0; c < 16; ++c)
        if (std::strcmp(value, colour_names[c]) == 0) return c;
    return whole(value, 0, 15);
}

// A finite number above 0 (a scale), or from 0 (a grid size; 0 is Off), all of value.
std::optional<float> number(const char* value, bool zero_too) {
    char* end = nullptr;
    const float f = std::strtof(value, &end);
    if (end == value || *end || !std::isfinite(f) || f < 0 || (f == 0 && !zero_too))
        return std::nullopt;
    return f;
}

template <class T>
bool put(std::optional<T>& field, std::optional<T> value) {
    field = value;
    return value.has_value();
}

}  // namespace

const drawing_option drawing_options[] = {
    {"x-scale", "UNITS", "the data units the plot spans across (X Scale)",
     [](drawing_settings& d, const char* v) { return put(d.x_scale, number(v, false)); }},
    {"y-scale", "UNITS", "the data units the plot spans down (Y Scale); the larger applies",
     [](drawing_settings& d, const char* v) { return put(d.y_scale, number(v, false)); }},
    {"grid-size", "UNITS", "the grid spacing in data units, 0 for none (Grid Size)",
     [](drawing_settings& d, const char* v) { return put(d.grid_size, number(v, true)); }},
    {"arrow-size", "N", "the arrow-head size, 1 to 9 (Arrow Size)",
     [](drawing_settings& d, const char* v) { return put(d.arrow_size, whole(v, 1, 9)); }},
    {"vec-length", "N", "the vector length multiplier, 1 to 9 (Vec Length)",
     [](drawing_settings& d, const char* v) { return put(d.vec_length, whole(v, 1, 9)); }},
    {"pen-color", "COLOR", "the arrows' colour, 0 to 15 or a name such as yellow (Pen Color)",
     [](drawing_settings& d, const char* v) { return put(d.pen_color, colour(v)); }},
    {"paper-color", "COLOR", "the background's colour (Paper Color)",
     [](drawing_settings& d, const char* v) { return put(d.paper_color, colour(v)); }},
    {"grid-color", "COLOR", "the grid's colour (Grid Color)",
     [](drawing_settings& d, const char* v) { return put(d.grid_color, colour(v)); }},
    {"no-border", nullptr, "no frame around the plot (BorderLine Off)",
     [](drawing_settings& d, const char*) { return d.no_border = true; }},
    {"no-start-point", nullptr, "no circle at the start points (StartPoint Off)",
     [](drawing_settings& d, const char*) { return d.no_start_point = true; }},
    {"no-coords", nullptr, "no grid labels (Coords Off)",
     [](drawing_settings& d, const char*) { return d.no_coords = true; }},
};
const int drawing_option_count = sizeof drawing_options / sizeof drawing_options[0];

void apply_drawing(const drawing_settings& d) {
    if (d.x_scale) take_scale(*d.x_scale, xsca, ysca);
    if (d.y_scale) take_scale(*d.y_scale, ysca, xsca);
    if (d.grid_size) {
        gridsize = *d.grid_size;
        update_z_gridsize();
    }
    if (d.arrow_size) arsize = *d.arrow_size;
    if (d.vec_length) veclen = *d.vec_length;
    if (d.pen_color) pencolor = static_cast<signed char>(*d.pen_color);
    if (d.paper_color) papercolor = static_cast<signed char>(*d.paper_color);
    if (d.grid_color) gridcolor = static_cast<signed char>(*d.grid_color);
    if (d.no_border) border = 0;
    if (d.no_start_point) spoint = 0;
    if (d.no_coords) coords = 0;
}

}  // namespace sagix
