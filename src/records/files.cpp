// NEW, LOAD and SAVE: the record store as a whole, and its one persistent
// form, a text file of four numbers per record (read by the rules of
// file_rules.h, written one "%f %f %f %f\n" line per record). The file holds
// no mode; LOAD takes it from ".rad" in the name.
#include "records/files.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/driver.h"
#include "platform/files.h"
#include "plot/field.h"
#include "plot/mode.h"
#include "records/text.h"
#include "settings/fit.h"
#include "state/history.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"
#include "ui/question.h"
#include "ui/request.h"

namespace sagix {

namespace {

// The typed name with a fixed suffix; the message shows its end when it is
// too wide, so the suffix is always seen.
void fail(const char* f, const char* suffix) {
    show_failure((std::string(f) + suffix).c_str());
}

// Where the last reading stopped at text that is not a number.
long stop_line = 0;

}  // namespace

void new_records() {
    press_button(button::new_records);
    if (!may_discard(button::new_records, "Click NEW again to empty the records,", false)) {
        release_button(button::new_records);
        return;
    }
    clear_store();
    mark_saved();
    info();
    repaint();
    release_button(button::new_records);
    delay(200);
}

read_end load_records(std::FILE* in, const char* f) {
    // The store is replaced only by a reading that ended as the file did:
    // a read error keeps the records held.
    static record_store scratch;
    const read_end end = read_records(in, scratch);
    if (end == read_end::failed) return end;
    std::memcpy(x, scratch.x, sizeof x);
    std::memcpy(y, scratch.y, sizeof y);
    std::memcpy(u, scratch.u, sizeof u);
    std::memcpy(v, scratch.v, sizeof v);
    n = scratch.n;
    oknum = n - 1;
    stop_line = scratch.stop_line;
    // The screen is shown only when the program next waits for input, so of
    // the info panel counting the records only its last state could ever be
    // seen: it is drawn once, in the mode in force before the LOAD.
    info();
    pln_rad = mode_of_file(f);
    show_mode();
    mark_saved();
    // A field wholly outside the view would show as an empty grid.
    if (!any_record_in_view()) fit_records();
    return end;
}

load_outcome read_named_file(const char* f) {
    fp = open_for_reading(f);
    if (!fp) return load_outcome::not_found;
    mouse_off();
    const read_end end = load_records(fp, f);
    std::fclose(fp);
    fp = nullptr;
    switch (end) {
        case read_end::over:
            return load_outcome::over;
        case read_end::failed:
            return load_outcome::failed;
        case read_end::stopped:
            return load_outcome::stopped;
        case read_end::done:
            break;
    }
    return load_outcome::loaded;
}

std::string outcome_message(load_outcome end) {
    switch (end) {
        case load_outcome::not_found:
            return " file not found";
        case load_outcome::over:
            return " over 1998 records";
        case load_outcome::failed:
            return " file read error";
        case load_outcome::stopped:
            return " stopped at line " + std::to_string(stop_line);
        case load_outcome::loaded:
            break;
    }
    return "";
}

void show_load_outcome(load_outcome end, const char* f) {
    const std::string message = outcome_message(end);
    if (!message.empty()) fail(f, message.c_str());
}

void load_file(const char* f) {
    // The name's own message comes before the plot is drawn again; the
    // reading's after it, over the records read.
    const load_outcome end = read_named_file(f);
    if (end == load_outcome::not_found) show_load_outcome(end, f);
    repaint();
    mouse_on();
    if (end != load_outcome::not_found) show_load_outcome(end, f);
}

void load() {
    char f[name_size];
    press_button(button::load);
    if (!may_discard(button::load, "Click LOAD again to load over them,", false) ||
        !ask_file_name("LOAD FILE", f, sizeof f)) {
        release_button(button::load);
        return;
    }
    load_file(f);
    release_button(button::load);
    delay(200);
}

void load_dropped(const std::string& name) {
    press_button(button::load);
    if (may_discard(button::load, "Click LOAD to load the file over them,", false))
        load_file(name.c_str());
    release_button(button::load);
    delay(200);
}

void save() {
    char f[name_size];
    press_button(button::save);
    if (!ask_file_name("SAVE FILE", f, sizeof f)) {
        release_button(button::save);
        return;
    }
    pending_file out = begin_write(f);
    fp = out.f;
    if (fp) write_records(fp);
    fp = nullptr;
    if (finish_write(out))
        mark_saved();
    else
        show_failure(write_error_text(f).c_str());
    release_button(button::save);
}

}  // namespace sagix
