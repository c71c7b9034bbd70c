// The services below the program: the display, the mouse driver, the key
// reader, the clock and the exit. Three backends implement them, chosen at
// link time: sdl/ for the real window, web/ for the browser page and script/
// for the tests. A backend only reports raw facts; what a press means is the
// program's business.
#pragma once

#include <string>

namespace sagix {

// The display that shows the framebuffer of graphics.h. False when it cannot
// be started.
bool open_display();
void close_display();

struct MouseState {
    int buttons;  // bit 0 left, bit 1 right, bit 2 middle
    int x, y;     // screen pixels, always on the screen
};

// Mouse driver. The cursor is seen exactly while the visibility count is 0:
// a reset sets it to -1, a hide lowers it, a show raises it but never above 0.
int mouse_reset();
void mouse_show();
void mouse_hide();
// A reading waits for the pointer to change, a button held still as one up,
// but returns by ticks() == due when due is not -1 (a repeat that is due).
MouseState mouse_read(long long due = -1);
// A reading for the position alone: it takes no press or release, which stay
// for mouse_read, and gives the buttons of the last reading.
MouseState mouse_position();
void mouse_set(int x, int y);

// Keys arrive as PC key codes; an extended key is 0 followed by its scan code.
// Keys typed between text_entry(true) and text_entry(false) are the entry's
// text; keys typed outside an entry are the command loop's inputs, below.
// When an entry starts or ends, the keys typed before it are dropped.
int getch();
void text_entry(bool on);
// Where the entry that follows reads its text: the field from x to x_end on
// row y, for a backend that puts an input of its own there (the page's
// on-screen keyboard).
void text_field(int x, int y, int x_end);

// What the command loop takes between clicks: a key typed outside a text
// entry, or notches of the wheel. A key is its PC character code, or 256 +
// the scan code of an extended key (so Home is 256 + 71); a printable key
// comes as the character it types, with no modifiers, and a letter held with
// Ctrl or Alt as its lower-case letter with them.
enum key_mods { mod_ctrl = 1, mod_shift = 2, mod_alt = 4 };
constexpr int extended_key = 256;
struct input {
    enum kinds { key, wheel } kind;
    int code;     // key: as above; wheel: notches, positive away from the user
    int mods;     // key: key_mods held with it
    bool repeat;  // key: the system's repeat of a key held down
    int held_ms;  // key: how long it has been held, for a repeat
    int x, y;     // wheel: the pointer, screen pixels
};
// The next input, false when there is none; never waits. An input that
// arrives ends a wait for the mouse with the reading as it stands, so the
// command loop sees it, as a close request does. Inputs are dropped while
// text is read.
bool input_read(input& in);
// Whether the program has a use for a key outside a text entry: the program
// answers it, for a backend that must claim a key as it is typed or leave it
// to others (the page, whose browser has keys of its own).
bool takes_key(int code, int mods);

// The display's full screen: the picture at the largest scale that fits,
// centred on black; again, and the window is back.
void toggle_full_screen();

// The user asked the window to close (its close button). The request stays
// until the program takes it; while it stays, getch gives Escape when no key
// is queued, so that an entry ends.
bool close_requested();
void take_close_request();

// Files dropped on the window (on the page: a file opened or dropped by
// itself, or clicked in its list), oldest first: drop_waiting says one is
// queued, take_drop gives its name and forgets it. A drop wakes a reading of
// the mouse that waits, as a key does.
bool drop_waiting();
std::string take_drop();

// Whether records are not saved: a platform that the user can leave without
// the program's knowing (the page) then asks first.
void warn_before_leaving(bool on);

// Called before a file of the current directory is opened for reading: a
// backend that keeps the user's files elsewhere (the page's store) puts the
// named one there first.
void fetch_file(const char* name);

void delay(int ms);
long long ticks();  // milliseconds from an arbitrary start; never goes back
[[noreturn]] void exit_program(int status);

}  // namespace sagix
