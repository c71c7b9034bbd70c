// The start sequence, the command loop and the two commands that belong to
// no other row: QUIT and SET.
#include "core/program.h"

#include "core/about.h"
#include "core/dispatch.h"
#include "core/shortcuts.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "state/state.h"
#include "ui/buttons.h"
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
        input in;
        if (!loop_click(in)) {
            run_input(in);
            continue;
        }
        get_mousexy();
        dispatch_press();
    }
}

void quit() {
    press_button(button::quit);
    release_button(button::quit);
    closegraph();
    close_display();
    exit_program(0);
}

void set() {
    press_button(button::set);
    release_button(button::set);
}

}  // namespace sagix
