// NEW, LOAD and SAVE: the record store as a whole, and its one persistent
// form, a text file of four numbers per record ("%f %f %f %f" in, one
// "%f %f %f %f\n" line per record out). The file holds no mode; LOAD takes it
// from ".rad" in the name.
#include "records/files.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "core/buttons.h"
#include "core/state.h"
#include "platform/driver.h"
#include "platform/files.h"
#include "plot/field.h"
#include "plot/mode.h"
#include "ui/mouse.h"
#include "ui/request.h"

namespace sagix {

namespace {

// The typed name with a fixed suffix, built in the name's own buffer.
void fail(char* f, std::size_t size, const char* suffix) {
    std::strncat(f, suffix, size - std::strlen(f) - 1);
    show_failure(f);
}

// Reads records 1, 2, ... from fp, oknum following each read, and returns
// true when the file holds more than the store takes. A read that assigns at
// least one value is a record; the read after the last record the store
// takes goes to scratch, only to tell whether there is more. The screen is
// shown only when the program next waits for input, so of the info panel
// counting the records only its last state could ever be seen: it is drawn
// once, after the reading, which keeps a long file quick to load.
bool read_records() {
    bool over = false;
    int got = 0;
    n = 1;
    do {
        if (n <= max_records) {
            got = std::fscanf(fp, "%f %f %f %f", &x[n], &y[n], &u[n], &v[n]);
        } else {
            float extra[4];
            got = std::fscanf(fp, "%f %f %f %f", &extra[0], &extra[1], &extra[2], &extra[3]);
            over = got >= 1;
        }
        oknum = n;
        ++n;
    } while (got >= 1 && n <= max_records + 1);
    info();
    return over;
}

// The file named f for reading, or null. A directory opens as a stream
// that reads nothing; taking it for an empty file would lose the records
// held, so it counts as a file not found.
FILE* open_data_file(const char* f) {
    FILE* file = std::fopen(f, "r");
    struct stat st {};
    if (file && (fstat(fileno(file), &st) != 0 || S_ISDIR(st.st_mode))) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

}  // namespace

void new_records() {
    press_button(button::new_records);
    clear_store();
    info();
    repaint();
    release_button(button::new_records);
    delay(200);
}

void load() {
    char f[255];
    bool over = false;
    press_button(button::load);
    ask_file_name("LOAD FILE", f, sizeof f);
    fp = open_data_file(f);
    if (!fp) {
        fail(f, sizeof f, " file not found");
    } else {
        mouse_off();
        clear_store();
        over = read_records();
        std::fclose(fp);
        fp = nullptr;
        pln_rad = mode_of_file(f);
        show_mode();
    }
    repaint();
    mouse_on();
    if (over) fail(f, sizeof f, " over 1998 records");
    release_button(button::load);
    delay(200);
}

void save() {
    char f[255];
    press_button(button::save);
    ask_file_name("SAVE FILE", f, sizeof f);
    pending_file out = begin_write(f);
    fp = out.f;
    if (fp)
        for (i = 1; i <= n - 2 && i <= max_records; ++i)
            std::fprintf(fp, "%f %f %f %f\n", x[i], y[i], u[i], v[i]);
    fp = nullptr;
    if (!finish_write(out)) fail(f, sizeof f, " file write error");
    release_button(button::save);
}

}  // namespace sagix
