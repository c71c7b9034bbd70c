// The two display modes. Both draw the same four numbers of a record: PLANE
// reads x and y as a start point in data units about the movable origin,
// RADIAL as a radius and an angle in degrees about the fixed centre (400, 240).
#include "plot/mode.h"

#include <cstring>
#include <optional>

#include "platform/graphics.h"
#include "plot/arrow_ends.h"
#include "plot/glyph.h"
#include "plot/table.h"
#include "state/state.h"
#include "ui/buttons.h"

namespace sagix {

namespace {

void draw_radial(float r, float angle, float u, float v) {
    if (const std::optional<arrow_ends> e = polar_ends(r, angle, u, v)) arrow(*e);
}

}  // namespace

const display_mode modes[mode_count] = {
    {"Type: PLANE", nullptr, [] { return papercolor + 15; }, cartesian_grid, ok,
     "X:", "Y:", "%4d-  x=%#10.3f y=%#10.3f u=%#10.3f v=%#10.3f"},
    {"Type: RADIAL", ".rad", [] { return int{pencolor}; }, polar_grid, draw_radial,
     "R:", "\xE0:", "%4d-  r=%#10.3f \xE0=%#10.3f u=%#10.3f v=%#10.3f"},
};

const display_mode& mode() {
    return modes[pln_rad >= 0 && pln_rad < mode_count ? pln_rad : 0];
}

int mode_of_file(const char* name) {
    for (int k = 0; k < mode_count; ++k)
        if (modes[k].file_mark && std::strstr(name, modes[k].file_mark)) return k;
    return 0;
}

void show_mode() {
    relabel_button(button::type, mode().label);
}

}  // namespace sagix
