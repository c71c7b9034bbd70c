// Which command a press runs. The panel is cut into bands of rows, each band
// into cells of columns. Every cell tests mouse as it stands at that moment,
// row and column, since a command that waits for a click or follows the
// pointer moves mouse for the tests after it: a cell runs only where the
// press is. Each cell names the button it lies on, so that a test can press
// every button of the button table and see that cell's command run.
#pragma once

#include <optional>
#include <vector>

#include "ui/buttons.h"

namespace sagix {

using command = void (*)();

struct cell {
    int x_lo, x_hi;             // x_lo < x < x_hi
    std::optional<button> key;  // none for the plot area and the info box
    command run;
};

struct band {
    int y_lo, y_hi;  // y_lo < y < y_hi
    int x_below;     // and x < x_below
    std::vector<cell> cells;
};

extern const std::vector<band> bands;

// Runs every test of the table in order against the current mouse: one pass
// of the loop. Tests hand in tables of their own to watch the order.
void dispatch_press(const std::vector<band>& table = bands);

// Whether a press at (px, py) runs a command of the table: the command loop
// repeats a held press only there.
bool command_at(int px, int py);

}  // namespace sagix
