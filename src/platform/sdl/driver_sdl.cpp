// The real window: the framebuffer shown at the largest integer scale that
// fits the desktop, the system cursor as the mouse cursor, and SDL's events
// turned into pointer readings and PC key codes. Waits block on the event
// queue, so an idle program costs nothing; a changed framebuffer is presented
// when the program next waits (or, while it works on, once the change has
// gone unshown for a refresh), but never faster than the display refreshes:
// a present is due one refresh interval after the previous one was due. The
// cursor's visibility reaches the display at the driver's calls, so a hide
// and a show around a drawing (every button's press) cost the display
// nothing. The window appears with the first picture.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/cursor_count.h"
#include "platform/driver.h"
#include "platform/drop_queue.h"
#include "platform/graphics.h"
#include "platform/icon.h"
#include "platform/input_queue.h"
#include "platform/key_names.h"
#include "platform/key_queue.h"
#include "platform/pointer_log.h"
#include "platform/sdl/present.h"

namespace sagix {

namespace {

struct window_state {
    SDL_Window* window = nullptr;
    std::uint32_t shown = 0;   // frame_version() last presented
    bool stale = true;         // the window needs a whole present whatever the version
    Uint64 due = 0;            // performance counter when the next present may begin
    Uint64 interval = 0;       // counts between presents: one display refresh
    Uint64 unshown = 0;        // counter when a driver call first met a change not shown; 0: none
    pointer_log mouse;         // the pointer since the program's last reading
    cursor_count cursor;       // the mouse driver's visibility count
    bool cursor_shown = true;  // what the display was last told: SDL starts with it shown
    key_queue keys;            // what the program's getch takes
    input_queue inputs;        // keys outside a text entry, and the wheel
    Uint64 key_since = 0;      // SDL_GetTicks64() when the last key went down
    bool key_repeat = false;   // that key's last event was the system's repeat
    bool closing = false;      // the close button was pressed, and the program has not taken it
    drop_queue drops;          // files dropped on the window, not yet taken
    bool on_desktop = false;   // shown, which it is from the first present on
};

window_state w;

// The display's cursor as the count has it now.
void show_cursor_as_counted() {
    const bool seen = w.cursor.count == 0;
    if (seen == w.cursor_shown) return;
    SDL_ShowCursor(seen ? SDL_ENABLE : SDL_DISABLE);
    w.cursor_shown = seen;
}

bool dirty() {
    return w.stale || frame_version() != w.shown;
}

// The frame clock counts from when a present is due, not from when the last
// one ended, so presenting takes nothing from the interval; and it keeps its
// beat: the next present is due one interval after this one was, so a wait
// that wakes a little late does not delay every later frame, and a steady
// stream of changes is shown at the display's rate. After a pause it starts
// again from now. A present that found no pixel changed sent nothing and
// keeps the clock as it was.
void present() {
    show_cursor_as_counted();
    if (!w.on_desktop) {
        SDL_ShowWindow(w.window);
        w.on_desktop = true;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const bool sent = w.stale ? (sdl::present_whole(), true) : sdl::present_changed();
    if (sent) w.due = now - w.due < w.interval ? w.due + w.interval : now + w.interval;
    w.shown = frame_version();
    w.stale = false;
    w.unshown = 0;
}

// Milliseconds until a pending present is due, rounded up; -1 when nothing is
// pending.
int present_due() {
    if (!dirty()) return -1;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now >= w.due) return 0;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    return static_cast<int>(((w.due - now) * 1000 + freq - 1) / freq);
}

// A frame shows the picture the program rests on: a due present is made
// when the program waits. While it works on, reading the pointer or the keys
// without waiting, a change is presented only once it has gone unshown for
// a whole refresh interval, so a busy program is still shown at the
// display's rate, and what lasts less than a refresh between two waits (a
// held button raised and pressed again by its next repeat) makes no frame
// of its own, as it would make none on a display that showed the
// framebuffer at each refresh.
void present_if_due(bool resting) {
    if (!dirty()) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (!w.unshown) w.unshown = now;
    if (now >= w.due && (resting || now - w.unshown >= w.interval)) present();
}

void push_key(int code) {
    w.keys.push(code);
}

void push_extended(int scan) {
    push_key(0);
    push_key(scan);
}

// A key that carries no text, as the key table gives it (the number pad's
// Enter is Enter, and with NumLock off its cursor keys are the cursor keys):
// its code, 256 + the scan code for an extended key; 0 for any other.
int table_code(const SDL_Keysym& k) {
    static const struct {
        SDL_Keycode sym;
        int scan;
    } pad[] = {{SDLK_KP_8, 72}, {SDLK_KP_4, 75},     {SDLK_KP_6, 77}, {SDLK_KP_2, 80},
               {SDLK_KP_7, 71}, {SDLK_KP_1, 79},     {SDLK_KP_9, 73}, {SDLK_KP_3, 81},
               {SDLK_KP_0, 82}, {SDLK_KP_PERIOD, 83}};
    const SDL_Keycode sym = k.sym == SDLK_KP_ENTER ? SDLK_RETURN : k.sym;
    for (const key_name& key : key_names)
        if (SDL_GetKeyFromName(key.sdl) == sym)
            return key.extended ? extended_key + key.code : key.code;
    if (!(k.mod & KMOD_NUM))
        for (const auto& key : pad)
            if (key.sym == sym) return extended_key + key.scan;
    return 0;
}

// Keys that carry no text, as a PC keyboard delivers them.
void key_down(const SDL_KeyboardEvent& k) {
    if (k.keysym.sym == SDLK_BACKSPACE && (k.keysym.mod & KMOD_CTRL))
        return push_key(ctrl_backspace);
    const int code = table_code(k.keysym);
    if (code >= extended_key)
        push_extended(code - extended_key);
    else if (code)
        push_key(code);
}

void text_in(const char* text) {
    for (const char* c = text; *c; ++c) push_key(static_cast<unsigned char>(*c));
}

void push_input(const input& in) {
    if (!w.keys.reading && w.inputs.push(in)) w.mouse.wake();
}

int mods_of(Uint16 mod) {
    return (mod & KMOD_CTRL ? mod_ctrl : 0) | (mod & KMOD_SHIFT ? mod_shift : 0) |
           (mod & KMOD_ALT ? mod_alt : 0);
}

void push_shortcut(int code, int mods) {
    const int held = static_cast<int>(SDL_GetTicks64() - w.key_since);
    push_input({input::key, code, mods, w.key_repeat, w.key_repeat ? held : 0, 0, 0});
}

// A key outside a text entry. One that types a character comes as that
// character with the text event that follows, unless Ctrl or Alt is held:
// then it is its key's letter with them.
void shortcut_down(const SDL_KeyboardEvent& k) {
    if (!k.repeat) w.key_since = SDL_GetTicks64();
    w.key_repeat = k.repeat != 0;
    const int mods = mods_of(k.keysym.mod);
    int code = table_code(k.keysym);
    if (!code && mods & (mod_ctrl | mod_alt) && k.keysym.sym > 32 && k.keysym.sym < 127)
        code = k.keysym.sym;
    if (code) push_shortcut(code, mods);
}

void shortcut_text(const char* text) {
    if (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) return;
    for (const char* c = text; *c; ++c)
        if (*c > 32 && *c < 127) push_shortcut(*c, 0);
}

// A window position as a screen pixel, kept on the screen.
void point_at(int wx, int wy) {
    const sdl::placement at = sdl::picture_place();
    const auto screen = [&](int v, int from, int size) {
        return std::clamp(v < from ? -1 : (v - from) / at.scale, 0, size - 1);
    };
    w.mouse.move_to(screen(wx, at.left, screen_w), screen(wy, at.top, screen_h));
}

void handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:  // a signal: the close button is a window event
            exit_program(0);
        case SDL_MOUSEMOTION:
            point_at(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int bit = e.button.button == SDL_BUTTON_LEFT     ? 1
                            : e.button.button == SDL_BUTTON_RIGHT  ? 2
                            : e.button.button == SDL_BUTTON_MIDDLE ? 4
                                                                   : 0;
            point_at(e.button.x, e.button.y);
            w.mouse.button(bit, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            const int notches =
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            point_at(e.wheel.mouseX, e.wheel.mouseY);
            if (notches)
                push_input({input::wheel, notches, 0, false, 0, w.mouse.now.x, w.mouse.now.y});
            break;
        }
        case SDL_KEYDOWN:
            if (w.keys.reading)
                key_down(e.key);
            else
                shortcut_down(e.key);
            break;
        case SDL_KEYUP:
            w.inputs.key_up();
            break;
        case SDL_TEXTINPUT:
            if (w.keys.reading)
                text_in(e.text.text);
            else
                shortcut_text(e.text.text);
            break;
        case SDL_DROPFILE:
            if (e.drop.file) {
                w.drops.push(e.drop.file);
                SDL_free(e.drop.file);
                w.mouse.wake();
            }
            break;
        case SDL_WINDOWEVENT:
            w.stale = true;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                w.closing = true;
                w.mouse.wake();
            }
            break;
        default:
            break;
    }
}

// The events SDL has already read, without reading the display again.
void drain() {
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(e);
}

// What the display sent since the last look; every driver call that talks
// to the display starts here, and so shows the cursor as counted.
void pump() {
    show_cursor_as_counted();
    SDL_PumpEvents();
    drain();
}

// Blocks until an event arrives, presenting a pending frame when it is due:
// first the one due now, then, when the wait ends, the one that came due
// meanwhile. SDL reads the display when a wait ends with an event, so what
// came with it is queued already; a wait that timed out had nothing to read.
void wait_event(int limit_ms) {
    present_if_due(true);
    show_cursor_as_counted();
    const int due = present_due();
    int timeout = limit_ms;
    if (due >= 0 && (timeout < 0 || due < timeout)) timeout = due;
    SDL_Event e;
    const int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
    if (got) {
        handle(e);
        drain();
    }
    present_if_due(true);
}

// One refresh of the display in performance counts; 16.7 ms, a 60 Hz
// refresh, when the display does not say (Xvfb reports 0).
Uint64 refresh_interval(int display) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return freq / static_cast<Uint64>(mode.refresh_rate);
    return freq * 167 / 10000;
}

int fitting_scale(int display) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) return 1;
    return std::max(1, std::min((area.w - 16) / screen_w, (area.h - 64) / screen_h));
}

// SDL falls back to drivers that show nothing when there is no display; for
// this program that is no display at all.
bool shows_nothing(const char* driver) {
    for (const char* name : {"offscreen", "dummy", "evdev"})
        if (driver && SDL_strcmp(driver, name) == 0) return true;
    return false;
}

// The icon the desktop's menu shows, from the same table.
void set_icon() {
    static std::uint32_t argb[icon_size * icon_size];
    for (int k = 0; k < icon_size * icon_size; ++k) argb[k] = 0xFF000000u | palette[icon_pixels[k]];
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(argb, icon_size, icon_size, 32,
                                                        icon_size * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(w.window, s);
    SDL_FreeSurface(s);
}

}  // namespace

bool open_display() {
    // The close button is the program's to answer: it may ask first.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    if (shows_nothing(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        return false;
    }
    const int scale = fitting_scale(0);
    // The window reaches the desktop with the program's first picture, when
    // that is presented; shown at once, it would be empty until then, or
    // painted black by a whole present of its own.
    w.window =
        SDL_CreateWindow("sagix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen_w * scale,
                         screen_h * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    // A 640 x 480 picture in 16 colours needs no GPU: it is scaled straight
    // into the window's own pixels (shared memory on X11), which are ready in
    // a few milliseconds, where an OpenGL context can take more than a hundred.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!w.window || !sdl::start_presenting(w.window)) {
        close_display();
        return false;
    }
    set_icon();
    w.interval = refresh_interval(SDL_GetWindowDisplayIndex(w.window));
    SDL_StartTextInput();
    return true;
}

void close_display() {
    sdl::stop_presenting();
    // An event that came while SDL waited (the close button's, a click's)
    // made it send the window a wake-up over a second connection to the X
    // server. Should the window go before the server has taken that in, the
    // wake-up is an error that Xlib reports at SDL_Quit by ending the process
    // with status 1; a few milliseconds let it arrive first.
    if (w.window) {
        SDL_Delay(20);
        SDL_DestroyWindow(w.window);
    }
    w = window_state{};
    SDL_Quit();
}

int mouse_reset() {
    w.cursor.reset();
    return -1;
}

void mouse_show() {
    w.cursor.show();
}

void mouse_hide() {
    w.cursor.hide();
}

// Waits for an event only when nothing happened since the last reading, so
// polling loops sleep; a frame due is presented when it waits.
MouseState mouse_read(long long due) {
    pump();
    present_if_due(false);
    return w.mouse.reading(wait_event, [due] { return pointer_log::until(due, ticks()); });
}

MouseState mouse_position() {
    pump();
    return w.mouse.position();
}

void mouse_set(int x, int y) {
    const sdl::placement at = sdl::picture_place();
    SDL_WarpMouseInWindow(w.window, at.left + x * at.scale, at.top + y * at.scale);
    w.mouse.place(x, y);
}

int getch() {
    pump();
    present_if_due(false);
    return w.keys.take(wait_event, [] { return w.closing; });
}

void text_entry(bool on) {
    // What was typed before is taken from the events, and dropped, first.
    pump();
    w.keys.entry(on);
    w.inputs.clear();
}

bool input_read(input& in) {
    pump();
    if (!w.inputs.take(in)) return false;
    // The inputs behind it end the next wait for the mouse, as they would
    // have had they come one by one.
    if (!w.inputs.inputs.empty()) w.mouse.wake();
    return true;
}

// The desktop's own full screen mode: the window's surface takes the
// display's size and the picture is placed in it as in any window.
void toggle_full_screen() {
    if (!w.window) return;
    const bool full = SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(w.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    w.stale = true;
}

bool close_requested() {
    return w.closing;
}

void take_close_request() {
    w.closing = false;
}

bool drop_waiting() {
    pump();
    return w.drops.waiting();
}

std::string take_drop() {
    return w.drops.take();
}

void warn_before_leaving(bool) {}

// The window's keyboard is the real one.
void text_field(int, int, int) {}

// The window reads the files where they are.
void fetch_file(const char*) {}

void delay(int ms) {
    const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(std::max(ms, 0));
    pump();
    present_if_due(false);
    for (;;) {
        const Sint32 left = static_cast<Sint32>(end - SDL_GetTicks());
        if (left <= 0) break;
        wait_event(left);
    }
}

long long ticks() {
    return static_cast<long long>(SDL_GetTicks64());
}

void exit_program(int status) {
    std::fflush(stdout);
    if (w.window) close_display();
    std::exit(status);
}

}  // namespace sagix
