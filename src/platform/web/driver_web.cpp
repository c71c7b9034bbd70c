// The browser page: the framebuffer on the page's canvas, pointer events as
// the mouse and keydown as PC key codes (both translated by page.js), and
// every wait handed back to the browser through Asyncify, so the tab stays
// responsive and a program waiting for a click costs nothing. The rows of the
// picture that changed are painted by the page at its next animation frame
// after a driver call found them.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/cursor_count.h"
#include "platform/driver.h"
#include "platform/drop_queue.h"
#include "platform/graphics.h"
#include "platform/input_queue.h"
#include "platform/key_queue.h"
#include "platform/pointer_log.h"
#include "platform/web/page_events.h"

namespace sagix {

namespace {

// The page's side of the driver, in page.js.
EM_JS(int, page_open, (const std::uint32_t* colours), { return page.open(colours); });
EM_JS(void, page_close, (const void* pixels), { page.close(pixels); });
EM_JS(void, page_show, (const void* pixels, const bool* rows), { page.show(pixels, rows); });
EM_JS(void, page_cursor, (int shown), { page.cursor(shown); });
EM_JS(void, page_set_pointer, (int x, int y), { page.set_pointer(x, y); });
EM_JS(void, page_text_entry, (int on), { page.text_entry(on); });
EM_JS(void, page_full_screen, (), { page.full_screen(); });
EM_JS(void, page_text_field, (int x, int y, int x_end), { page.text_field(x, y, x_end); });
EM_JS(void, page_warn, (int on), { page.warn(on); });
EM_JS(int, page_take_event, (int* event), { return page.take_event(event); });
EM_JS(void, page_take_drop, (char* name, int size),
      { stringToUTF8(page.take_drop(), name, size); });
EM_JS(double, page_now, (), { return performance.now(); });
EM_ASYNC_JS(void, page_wait, (int ms), { await page.wait(ms); });
EM_ASYNC_JS(void, page_fetch, (const char* name), { await files.fetch(UTF8ToString(name)); });

struct page_state {
    std::uint32_t shown = 0;  // frame_version() last handed to the page
    pointer_log mouse;        // the pointer since the program's last reading
    cursor_count cursor;      // the mouse driver's visibility count
    key_queue keys;           // what the program's getch takes
    input_queue inputs;       // keys outside a text entry, and the wheel
    drop_queue drops;         // files the page gave to be loaded, not yet taken
};

page_state w;

// The page paints only the rows that changed since it was last handed them.
void show_if_changed() {
    if (frame_version() == w.shown) return;
    w.shown = frame_version();
    static bool rows[screen_h];
    if (take_changed_rows(rows) > 0) page_show(framebuffer(), rows);
}

void push_input(const input& in) {
    if (!w.keys.reading && w.inputs.push(in)) w.mouse.wake();
}

void handle(const int* e) {
    switch (e[0]) {
        case pointer_move:
            w.mouse.move_to(e[1], e[2]);
            break;
        case button_down:
        case button_up:
            w.mouse.move_to(e[1], e[2]);
            w.mouse.button(e[3], e[0] == button_down);
            break;
        case key_code:
            w.keys.push(e[1]);
            break;
        case shortcut_key:
            push_input({input::key, e[1], e[2], e[3] >= 0, std::max(e[3], 0), 0, 0});
            break;
        case wheel_turn:
            w.mouse.move_to(e[1], e[2]);
            push_input({input::wheel, e[3], 0, false, 0, w.mouse.now.x, w.mouse.now.y});
            break;
        case key_up:
            w.inputs.key_up();
            break;
        case file_drop: {
            // The page's names are the program's: at most 255 bytes.
            char name[256];
            page_take_drop(name, sizeof name);
            w.drops.push(name);
            w.mouse.wake();
            break;
        }
        default:
            break;
    }
}

void pump() {
    int e[4];
    while (page_take_event(e) != no_event) handle(e);
}

// Hands the browser a changed picture, then waits for the next event, or at
// most limit_ms when that is not negative.
void wait_event(int limit_ms) {
    show_if_changed();
    page_wait(limit_ms);
    pump();
}

}  // namespace

bool open_display() {
    // Emscripten starts a process with the umask 0777, which would make every
    // file the program writes unreadable, to the page as well; a desktop
    // session's is 022.
    umask(022);
    if (!page_open(palette)) return false;
    w = page_state{};
    page_cursor(0);
    return true;
}

void close_display() {
    show_if_changed();
    page_close(framebuffer());
}

int mouse_reset() {
    w.cursor.reset();
    page_cursor(0);
    return -1;
}

void mouse_show() {
    if (w.cursor.show()) page_cursor(1);
}

void mouse_hide() {
    w.cursor.hide();
    page_cursor(0);
}

// As in the window.
MouseState mouse_read(long long due) {
    pump();
    return w.mouse.reading(wait_event, [due] { return pointer_log::until(due, ticks()); });
}

// A page cannot move the real pointer: the page moves the position the
// program reads and, while the cursor is hidden, follows the pointer's
// movement from there (a pan).
MouseState mouse_position() {
    pump();
    return w.mouse.position();
}

void mouse_set(int x, int y) {
    w.mouse.place(x, y);
    page_set_pointer(w.mouse.now.x, w.mouse.now.y);
}

int getch() {
    pump();
    return w.keys.take(wait_event, [] { return false; });
}

void text_entry(bool on) {
    // Keys typed before are taken from the queue and dropped.
    pump();
    w.keys.entry(on);
    w.inputs.clear();
    page_text_entry(on);
}

bool input_read(input& in) {
    pump();
    if (!w.inputs.take(in)) return false;
    // The inputs behind it end the next wait for the mouse, as they would
    // have had they come one by one.
    if (!w.inputs.inputs.empty()) w.mouse.wake();
    return true;
}

void toggle_full_screen() {
    page_full_screen();
}

// A page is closed by the browser, which asks itself (beforeunload).
bool close_requested() {
    return false;
}

void take_close_request() {}

// A file dropped on the page, chosen with its Open control or clicked in its
// list: the page has put it in the directory, and the program loads it as a
// file dropped on the window.
bool drop_waiting() {
    pump();
    return w.drops.waiting();
}

std::string take_drop() {
    return w.drops.take();
}

void warn_before_leaving(bool on) {
    page_warn(on);
}

void text_field(int x, int y, int x_end) {
    page_text_field(x, y, x_end);
}

// The user's files are in the page's store until the program reads one.
void fetch_file(const char* name) {
    page_fetch(name);
}

void delay(int ms) {
    const double end = page_now() + std::max(ms, 0);
    pump();
    for (;;) {
        const double left = end - page_now();
        if (left <= 0) break;
        wait_event(static_cast<int>(left + 0.999));
    }
    pump();
}

long long ticks() {
    return static_cast<long long>(page_now());
}

void exit_program(int status) {
    std::fflush(stdout);
    show_if_changed();
    emscripten_force_exit(status);
}

}  // namespace sagix

// The page asks, as a key is typed, whether to keep it from the browser.
extern "C" EMSCRIPTEN_KEEPALIVE int sagix_takes_key(int code, int mods) {
    return sagix::takes_key(code, mods);
}
