/*
 * Finds the commands that belong to a point on the screen by testing it against a table of bands
 * and their cells. dispatch_press tests the shared mouse and runs what it hits, while command_at
 * tests a point handed to it and runs nothing. Both use inside, so they agree on where a cell
 * ends.
 */
#include "core/dispatch.h"

#include <climits>
#include <utility>

#include "core/about.h"
#include "core/program.h"
#include "export/bmp.h"
#include "plot/field.h"
#include "records/data.h"
#include "records/draw.h"
#include "records/files.h"
#include "records/rec.h"
#include "settings/limits.h"
#include "settings/options.h"
#include "settings/view.h"
#include "state/state.h"
#include "ui/lower_panel.h"

namespace sagix {

namespace {

// Open ends for a band or cell with no limit on that side.
constexpr int any_lo = INT_MIN;
constexpr int any_hi = INT_MAX;

// A full-width row: one cell for every x left of the plot area.
band row(int y_lo, int y_hi, button key, command run) {
    return {y_lo, y_hi, any_hi, {{any_lo, 160, key, run}}};
}

// A row cut into cells.
band cells(int y_lo, int y_hi, std::vector<cell> row_cells) {
    return {y_lo, y_hi, any_hi, std::move(row_cells)};
}

using b = button;

}  // namespace

// The bands in the order the loop tests them. They are fixed numbers that
// match the panel drawn at ly = 13, not the buttons themselves.
const std::vector<band> bands = {
    {any_lo, any_hi, any_hi, {{158, any_hi, std::nullopt, draw}}},
    row(any_lo, 12, b::title, about),
    row(13, 26, b::type, type),
    cells(26, 39,
          {{0, 40, b::new_records, new_records},
           {40, 80, b::load, load},
           {80, 120, b::save, save},
           {120, 160, b::rec, rec}}),
    cells(39, 52,
          {{0, 40, b::disp, disp},
           {40, 80, b::data, data},
           {80, 120, b::bmp, bmp},
           {120, 160, b::quit, quit}}),
    cells(53, 66,
          {{35, 65, b::zoom_in, zoom_in},
           {65, 95, b::move_up, move_up},
           {95, 125, b::zoom_out, zoom_out}}),
    cells(66, 79,
          {{35, 65, b::move_left, move_left},
           {65, 95, b::pan, pan},
           {95, 125, b::move_right, move_right}}),
    cells(79, 92,
          {{35, 65, b::set, set}, {65, 95, b::move_down, move_down}, {95, 125, b::orj, orj}}),
    row(93, 106, b::arrow_size, arrow_size),
    row(106, 119, b::line_size, line_size),
    row(119, 132, b::grid_size, grid_size),
    row(132, 146, b::pen_color, pen_color),
    row(146, 159, b::paper_color, paper_color),
    row(159, 172, b::grid_color, grid_color),
    row(172, 185, b::border_line, border_line),
    row(185, 198, b::start_point, start_point),
    row(198, 211, b::coordinates, coordinates),
    row(211, 224, b::r_min, r_min),
    row(224, 237, b::r_max, r_max),
    row(237, 250, b::vec_min, vec_min),
    row(250, 263, b::x_sca, x_sca),
    row(263, 276, b::y_sca, y_sca),
    {276, 289, 160, {{any_lo, 40, b::prev, prev}, {120, any_hi, b::next, next}}},
    cells(info_box.y1, info_box.y2 - 1, {{any_lo, 160, std::nullopt, rec}}),
};

namespace {

// All limits are exclusive, so a row on a shared edge belongs to neither band: with 13 to 26 and
// 26 to 39, y = 25 is in the first, 27 in the second and 26 in none. x_below also closes a cell
// with an open right end: the cell of next, from 120, ends at x = 159 because its band stops below
// 160.
bool inside(const band& r, const cell& c, int px, int py) {
    return r.y_lo < py && py < r.y_hi && px < r.x_below && c.x_lo < px && px < c.x_hi;
}

}  // namespace

// A hit doesn't end the pass. The cells after it are tested against mouse as the command left it,
// so one pass can run more than one command, and moving a band in the table can change what a
// press does.
void dispatch_press(const std::vector<band>& table) {
    for (const band& r : table)
        for (const cell& c : r.cells)
            if (inside(r, c, mouse.x, mouse.y)) c.run();
}

// Looks in bands itself, not in a table given to dispatch_press. Cells without a button count too,
// so a point in the plot area gives true.
bool command_at(int px, int py) {
    for (const band& r : bands)
        for (const cell& c : r.cells)
            if (inside(r, c, px, py)) return true;
    return false;
}

}  // namespace sagix
