// The start sequence, the command loop and the two commands that belong to
// no other row: QUIT and SET; and the window's close, which ends the program
// as QUIT does.
#include "core/program.h"

#include "core/about.h"
#include "core/dispatch.h"
#include "core/shortcuts.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "records/files.h"
#include "settings/fit.h"
#include "state/history.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"
#include "ui/question.h"

namespace sagix {

void main(const start_options& start) {
    setup();
    y_up = start.y_up;
    load_outcome loaded = load_outcome::loaded;
    if (!start.file.empty()) loaded = read_named_file(start.file.c_str());
    if (start.fit) fit_records();
    repaint();
    init_mouse();
    mouse_on();
    about();
    show_load_outcome(loaded, start.file.c_str());
    check_mouse();
}

void check_mouse() {
    for (;;) {
        input in;
        if (loop_click(in, command_at)) {
            get_mousexy();
            dispatch_press();
        } else if (close_requested()) {
            close_window();
        } else if (drop_waiting()) {
            load_dropped(take_drop());
        } else {
            run_input(in);
        }
        // The history learns where the browser stands, so that an undo
        // brings the user back there.
        note_change();
        warn_before_leaving(records_changed());
    }
}

void quit() {
    // A press that ended the wait of a command before it in this pass (the
    // click that closed DATA, a message or the splash, or ended a drawing)
    // was not a click on QUIT.
    if (!press.looped) return;
    press_button(button::quit);
    const bool go = may_discard(button::quit, "Click QUIT again to quit without them,", true);
    release_button(button::quit);
    if (go) end_program();
}

void close_window() {
    take_close_request();
    if (may_discard(std::nullopt, "Close the window again to quit without them,", true))
        end_program();
}

void set() {
    press_button(button::set);
    release_button(button::set);
}

}  // namespace sagix
