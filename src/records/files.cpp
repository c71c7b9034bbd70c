// NEW, LOAD and SAVE: the record store as a whole, and its one persistent
// form, a text file of four numbers per record ("%f %f %f %f" in, one
// "%f %f %f %f\n" line per record out). The file holds no mode; LOAD takes it
// from ".rad" in the name.
#include "records/files.h"

#include <cstdio>
#include <cstring>

#include "platform/driver.h"
#include "platform/files.h"
#include "plot/field.h"
#include "plot/mode.h"
#include "records/text.h"
#include "state/history.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"
#include "ui/question.h"
#include "ui/request.h"

namespace sagix {

namespace {

// The typed name with a fixed suffix, built in the name's own buffer.
void fail(char* f, std::size_t size, const char* suffix) {
    std::strncat(f, suffix, size - std::strlen(f) - 1);
    show_failure(f);
}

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
    // The screen is shown only when the program next waits for input, so of
    // the info panel counting the records only its last state could ever be
    // seen: it is drawn once, in the mode in force before the LOAD.
    info();
    pln_rad = mode_of_file(f);
    show_mode();
    mark_saved();
    return end;
}

void load() {
    char f[255];
    read_end end = read_end::done;
    press_button(button::load);
    if (!may_discard(button::load, "Click LOAD again to load over them,", false) ||
        !ask_file_name("LOAD FILE", f, sizeof f)) {
        release_button(button::load);
        return;
    }
    fp = open_for_reading(f);
    if (!fp) {
        fail(f, sizeof f, " file not found");
    } else {
        mouse_off();
        end = load_records(fp, f);
        std::fclose(fp);
        fp = nullptr;
    }
    repaint();
    mouse_on();
    if (end == read_end::over) fail(f, sizeof f, " over 1998 records");
    if (end == read_end::failed) fail(f, sizeof f, " file read error");
    release_button(button::load);
    delay(200);
}

void save() {
    char f[255];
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
