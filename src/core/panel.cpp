// The control panel as setup draws it: every button with its start label,
// the three colour swatches and the two boxes. Everything between buttons
// stays black.
#include <cstdio>

#include "core/program.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/gadget.h"
#include "ui/lower_panel.h"

namespace sagix {

void setup() {
    int gdriver = open_display() ? detect : not_detected, gmode = 0;
    initgraph(&gdriver, &gmode, "");
    if (graphresult() != 0) {
        std::printf("Graphics error ...\n");
        std::fflush(stdout);
        exit_program(1);
    }
    draw_buttons(button::title, button::y_sca);
    draw_swatch(button::pen_color, pencolor);
    draw_swatch(button::paper_color, papercolor);
    draw_swatch(button::grid_color, gridcolor);
    draw_buttons(button::prev, button::next);
    gadget_box(info_box.x1, info_box.y1, info_box.x2, info_box.y2);
    gadget_box(readout_box.x1, readout_box.y1, readout_box.x2, readout_box.y2);
}

}  // namespace sagix
