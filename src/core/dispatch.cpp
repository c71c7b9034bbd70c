#include "core/dispatch.h"

#include <climits>

#include "core/about.h"
#include "core/program.h"
#include "state/state.h"
#include "export/bmp.h"
#include "plot/field.h"
#include "records/data.h"
#include "records/draw.h"
#include "records/files.h"
#include "records/rec.h"
#include "settings/limits.h"
#include "settings/options.h"
#include "settings/view.h"

namespace sagix {

namespace {

constexpr int any_lo = INT_MIN;
constexpr int any_hi = INT_MAX;

// A full-width row: one cell for every x left of the plot area.
band row(int y_lo, int y_hi, command run) {
    return {y_lo, y_hi, any_hi, {{any_lo, 160, run}}};
}

}  // namespace

// The bands in the order the loop tests them. They are fixed numbers that
// match the panel drawn at ly = 13, not the buttons themselves.
const std::vector<band> bands = {
    {any_lo, any_hi, any_hi, {{158, any_hi, draw}}},
    row(any_lo, 12, about),
    row(13, 26, type),
    {26, 39, any_hi, {{0, 40, new_records}, {40, 80, load}, {80, 120, save}, {120, 160, rec}}},
    {39, 52, any_hi, {{0, 40, disp}, {40, 80, data}, {80, 120, bmp}, {120, 160, quit}}},
    {53, 66, any_hi, {{35, 65, zoom_in}, {65, 95, move_up}, {95, 125, zoom_out}}},
    {66, 79, any_hi, {{35, 65, move_left}, {65, 95, pan}, {95, 125, move_right}}},
    {79, 92, any_hi, {{35, 65, set}, {65, 95, move_down}, {95, 125, orj}}},
    row(93, 106, arrow_size),
    row(106, 119, line_size),
    row(119, 132, grid_size),
    row(132, 146, pen_color),
    row(146, 159, paper_color),
    row(159, 172, grid_color),
    row(172, 185, border_line),
    row(185, 198, start_point),
    row(198, 211, coordinates),
    row(211, 224, r_min),
    row(224, 237, r_max),
    row(237, 250, vec_min),
    row(250, 263, x_sca),
    row(263, 276, y_sca),
    {276, 289, 160, {{any_lo, 40, prev}, {120, any_hi, next}}},
    row(289, 362, rec),
};

namespace {

bool inside(const band& b, const cell& c, int px, int py) {
    return b.y_lo < py && py < b.y_hi && px < b.x_below && c.x_lo < px && px < c.x_hi;
}

}  // namespace

void dispatch_press(const std::vector<band>& table) {
    for (const band& b : table)
        for (const cell& c : b.cells)
            if (inside(b, c, mouse.x, mouse.y)) c.run();
}

}  // namespace sagix
