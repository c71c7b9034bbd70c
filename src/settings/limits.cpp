// The rows that take a typed number. Grid size, the two radius bounds and the
// minimum length toggle: a set value is switched off, an unset one is typed
// in. The two scales always take a number, and the larger of the two sets the
// view. A row keeps showing what was typed on it. Escape in the entry leaves
// the value and the row as they were.
#include "settings/limits.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "plot/field.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"
#include "ui/text_input.h"

namespace sagix {

namespace {

// Room for more than the five characters the field on a row can show.
struct entry {
    char text[16];
};
entry grid_entry, rmin_entry, rmax_entry, vmin_entry, xsca_entry, ysca_entry;

// Typed numbers are stored as float; one beyond the float range becomes an
// infinity of its sign, as the float store of the hardware gives it.
float to_float(double d) {
    if (d > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (d < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// The row's button as it is on the screen, to be put back when its entry
// is cancelled.
struct row_picture {
    int top;
    std::vector<unsigned char> pixels;

    explicit row_picture(button row) : top(button_top(row)) {
        pixels.resize(static_cast<std::size_t>(imagesize(0, top, 158, top + 11)));
        getimage(0, top, 158, top + 11, pixels.data());
    }
    void put_back() const { putimage(0, top, pixels.data(), 0); }
};

// Takes the row's number at x 115, two rows into the button face; none when
// the entry was cancelled, and the row then shows what it showed before.
std::optional<float> read_number(button row, entry& e, const row_picture& before) {
    e.text[0] = '\0';
    if (!gr_input(115, button_top(row) + 2, e.text, sizeof e.text, 158)) {
        before.put_back();
        return std::nullopt;
    }
    return to_float(std::strtod(e.text, &ptr));
}

struct toggle {
    button row;
    const char* off_label;
    const char* entry_label;
};

void toggle_row(const toggle& t, float& value, float off, entry& e) {
    const row_picture before(t.row);
    press_button(t.row);
    mouse_off();
    if (value != off) {
        value = off;
        relabel_button(t.row, t.off_label);
    } else {
        relabel_button(t.row, t.entry_label);
        value = read_number(t.row, e, before).value_or(value);
    }
}

void finish() {
    repaint();
    show_pointer_and_pause();
}

// A scale is used only when it is a finite number above 0 whose zoom and sca
// are finite too; any other entry leaves the stored scale and the view alone.
// One that is not below the other axis's scale sets the view.
void scale_row(button row, const char* label, float& mine, float other, entry& e) {
    mouse_off();
    const row_picture before(row);
    relabel_button(row, label);
    press_button(row);
    const std::optional<float> entered = read_number(row, e, before);
    if (!entered) {
        finish();
        return;
    }
    const float typed = *entered;
    if (std::isfinite(typed) && typed > 0.0f && std::isfinite(480 / typed) &&
        std::isfinite(typed * 5)) {
        mine = typed;
        if (mine >= other) apply_scale(mine);
    }
    release_button(row);
    finish();
}

}  // namespace

void apply_scale(float scale) {
    sca = scale * 5;
    gridsize = scale / 10;
    zoom = 480 / scale;
    update_z_gridsize();
}

// Four characters where the scale allows, as the start labels have them.
void show_scale_rows() {
    const double scale = xsca;
    const char* format = scale >= 100 && scale < 10000 ? "%4.0f"
                         : scale >= 1 && scale < 100   ? "%4.1f"
                         : scale >= 0.1 && scale < 1   ? "%4.2f"
                                                       : "%.1e";
    char label[32];
    for (const auto& [row, name] : {std::pair{button::x_sca, "X"}, std::pair{button::y_sca, "Y"}}) {
        const int used = std::snprintf(label, sizeof label, "%s Scale   :", name);
        std::snprintf(label + used, sizeof label - static_cast<std::size_t>(used), format, scale);
        relabel_button(row, label);
    }
}

void grid_size() {
    toggle_row({button::grid_size, "Grid Size : Off", "Grid Size :    "}, gridsize, 0.0f,
               grid_entry);
    update_z_gridsize();
    finish();
}

void r_min() {
    toggle_row({button::r_min, "R minimum : Off", "R minimum :    "}, rmin, 0.0f, rmin_entry);
    finish();
}

void r_max() {
    toggle_row({button::r_max, "R maximum : Off", "R maximum :    "}, rmax, rmax_off, rmax_entry);
    finish();
}

void vec_min() {
    toggle_row({button::vec_min, "r minimum : Off", "r minimum :    "}, vmin, 0.0f, vmin_entry);
    finish();
}

void x_sca() {
    scale_row(button::x_sca, "X Scale   :    ", xsca, ysca, xsca_entry);
}

void y_sca() {
    scale_row(button::y_sca, "Y Scale   :    ", ysca, xsca, ysca_entry);
}

}  // namespace sagix
