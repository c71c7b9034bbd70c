// The control panel as setup draws it: every button with its start label,
// the three colour swatches and the two boxes. Everything between buttons
// stays black.
#include <cstdio>

#include "ui/buttons.h"
#include "core/program.h"
#include "state/state.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "ui/gadget.h"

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
    gadget_box(0, ly + 276, 158, ly + 350);
    gadget_box(0, ly + 352, 158, ly + 376);
}

}  // namespace sagix
