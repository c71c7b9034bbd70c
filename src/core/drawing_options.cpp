/*
 * Turns the text of option values into numbers and puts the ones given into the program's drawing
 * variables. Each reader gives nullopt for text it can't take whole or that is out of range.
 * apply_drawing checks no range itself and leaves a variable alone when its setting is empty.
 */
#include "core/drawing_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "settings/limits.h"
#include "state/state.h"

namespace sagix {

namespace {

// The colours by name, in the device's order.
constexpr const char* colour_names[16] = {
    "black",    "blue",         "green",    "cyan",      "red",        "magenta",
    "brown",    "lightgray",    "darkgray", "lightblue", "lightgreen", "lightcyan",
    "lightred", "lightmagenta", "yellow",   "white",
};

std::optional<float> read_number(const char* value, bool zero_too) {
    char* end = nullptr;
    const float f = std::strtof(value, &end);
    // Refuses text with no number, text left over as in "2x", and "nan" or "inf"; "1e99" overflows
    // to infinity and is refused with them.
    if (end == value || *end || !std::isfinite(f) || f < 0 || (f == 0 && !zero_too))
        return std::nullopt;
    return f;
}

}  // namespace

std::optional<int> read_whole(const char* value, int lo, int hi) {
    char* end = nullptr;
    // strtol sets errno on overflow but doesn't clear it on success, so an old error would refuse
    // a good number.
    errno = 0;
    const long n = std::strtol(value, &end, 10);
    if (end == value || *end || errno || n < lo || n > hi) return std::nullopt;
    return static_cast<int>(n);
}

// Names must match exactly: "yellow" and "14" both give 14, "Yellow" gives nothing.
std::optional<int> read_colour(const char* value) {
    for (int c = 0; c < 16; ++c)
        if (std::strcmp(value, colour_names[c]) == 0) return c;
    return read_whole(value, 0, 15);
}

std::optional<float> read_scale(const char* value) {
    return read_number(value, false);
}

std::optional<float> read_grid_size(const char* value) {
    return read_number(value, true);
}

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
    // These flags can only switch off; false keeps the current value.
    if (d.no_border) border = 0;
    if (d.no_start_point) spoint = 0;
    if (d.no_coords) coords = 0;
}

}  // namespace sagix
