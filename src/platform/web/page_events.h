// The events page.js queues for driver_web.cpp: a kind, then three numbers.
// The page takes the kinds by these names from the copy tools/make_page_tables
// writes from this table at build time.
#pragma once

namespace sagix {

enum page_event_kind {
    no_event = 0,
    pointer_move = 1,
    button_down = 2,
    button_up = 3,
    key_code = 4,
    shortcut_key = 5,
    wheel_turn = 6,
    key_up = 7,
    file_drop = 8,
};

struct page_event_name {
    page_event_kind kind;
    const char* name;
};

constexpr page_event_name page_events[] = {
    {pointer_move, "pointer_move"},  // x, y
    {button_down, "button_down"},    // x, y, the buttons pressed
    {button_up, "button_up"},        // x, y, the buttons let go
    {key_code, "key_code"},          // the PC key code
    // A key outside a text entry: its code as input_read gives it, its
    // modifiers, and -1 or, for a repeat, how long it has been held.
    {shortcut_key, "shortcut_key"},
    {wheel_turn, "wheel_turn"},  // x, y, the notches, positive away from the user
    {key_up, "key_up"},          // a key let go, outside a text entry
    // A file the page put in the directory for the program to load, as a
    // drop on the window is; its name is page.take_drop()'s.
    {file_drop, "file_drop"},
};

}  // namespace sagix
