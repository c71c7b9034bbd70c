// The start sequence, the command loop and the two commands that belong to
// no other row: QUIT and SET.
#include "core/program.h"

#include <cstdio>

#include "core/about.h"
#include "core/dispatch.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "records/files.h"
#include "settings/fit.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"

namespace sagix {

void main(const start_options& start) {
    setup();
    y_up = start.y_up;
    load_outcome loaded = load_outcome::loaded;
    char f[255] = "";
    if (!start.file.empty()) {
        std::snprintf(f, sizeof f, "%s", start.file.c_str());
        loaded = read_named_file(f);
    }
    if (start.fit) fit_records();
    repaint();
    init_mouse();
    mouse_on();
    about();
    show_load_outcome(loaded, f, sizeof f);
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
