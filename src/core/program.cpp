// The start sequence, the command loop and the two commands that belong to
// no other row: QUIT and SET.
#include "core/program.h"

#include "core/about.h"
#include "core/dispatch.h"
#include "core/state.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "ui/gadget.h"
#include "ui/mouse.h"

namespace sagix {

void main() {
    setup();
    repaint();
    init_mouse();
    mouse_on();
    about();
    check_mouse();
}

void check_mouse() {
    for (;;) {
        loop_click();
        get_mousexy();
        dispatch_press();
    }
}

void quit() {
    gadget_in(120, ly + 26, 38);
    gadget_out(120, ly + 26, 38);
    closegraph();
    exit_program(0);
}

void set() {
    gadget_in(35, ly + 66, 28);
    gadget_out(35, ly + 66, 28);
}

}  // namespace sagix
