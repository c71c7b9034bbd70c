// The driver services of the desktop program, from the window module, which
// open_display loads, or else the first service that needs the window. A
// service that has nothing to do while no window was asked for (the cursor,
// closing, fetching a file, the warning before leaving, the exit) does not
// load it, so that a picture made from the command line never maps SDL.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/load/module.h"
#include "platform/load/services.h"

namespace sagix {

namespace {

const device_services device{framebuffer, frame_version, take_changed_rows};

const window_services* loaded = nullptr;
std::string load_error;

const window_services* try_load() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        const auto entry = reinterpret_cast<window_entry_type>(
            module_entry(window_module, window_entry, load_error));
        if (entry) loaded = entry(&device);
    }
    return loaded;
}

// The services, for a call that cannot go on without them.
const window_services& window() {
    if (const window_services* s = try_load()) return *s;
    std::fprintf(stderr, "sagix: %s\n", load_error.c_str());
    std::exit(1);
}

}  // namespace

bool open_display() {
    if (!try_load()) {
        std::fprintf(stderr, "sagix: %s\n", load_error.c_str());
        return false;
    }
    return loaded->open_display();
}

void close_display() {
    if (loaded) loaded->close_display();
}

// No window, no cursor: a picture made from the command line reads its file
// between a hide and a show of the cursor, as LOAD does.
int mouse_reset() {
    return loaded ? loaded->mouse_reset() : -1;
}

void mouse_show() {
    if (loaded) loaded->mouse_show();
}

void mouse_hide() {
    if (loaded) loaded->mouse_hide();
}

MouseState mouse_read(long long due) {
    return window().mouse_read(due);
}

MouseState mouse_position() {
    return window().mouse_position();
}

void mouse_set(int x, int y) {
    window().mouse_set(x, y);
}

int getch() {
    return window().getch();
}

void text_entry(bool on) {
    window().text_entry(on);
}

void text_field(int x, int y, int x_end) {
    window().text_field(x, y, x_end);
}

bool input_read(input& in) {
    return window().input_read(in);
}

void toggle_full_screen() {
    window().toggle_full_screen();
}

bool close_requested() {
    return window().close_requested();
}

void take_close_request() {
    window().take_close_request();
}

bool drop_waiting() {
    return window().drop_waiting();
}

std::string take_drop() {
    return window().take_drop();
}

void warn_before_leaving(bool on) {
    if (loaded) loaded->warn_before_leaving(on);
}

void fetch_file(const char* name) {
    if (loaded) loaded->fetch_file(name);
}

void delay(int ms) {
    window().delay(ms);
}

long long ticks() {
    return window().ticks();
}

void exit_program(int status) {
    if (loaded) loaded->exit_program(status);
    std::fflush(stdout);
    std::exit(status);
}

}  // namespace sagix
