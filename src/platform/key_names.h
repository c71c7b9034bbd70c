// The keys that carry no text, as a PC keyboard delivers them: each by the
// name the browser gives it (KeyboardEvent.key), the name SDL gives it
// (SDL_GetKeyName), and its code; an extended key arrives as 0 followed by
// its scan code. The window takes its keys from this table and the page from
// the copy tools/make_page_tables writes from it at build time. Both give 127
// for Backspace with Ctrl held.
#pragma once

namespace sagix {

struct key_name {
    const char* web;
    const char* sdl;
    int code;
    bool extended;
};

constexpr key_name key_names[] = {
    {"Enter", "Return", 13, false},
    {"Backspace", "Backspace", 8, false},
    {"Tab", "Tab", 9, false},
    {"Escape", "Escape", 27, false},
    {"ArrowUp", "Up", 72, true},
    {"ArrowLeft", "Left", 75, true},
    {"ArrowRight", "Right", 77, true},
    {"ArrowDown", "Down", 80, true},
    {"Home", "Home", 71, true},
    {"End", "End", 79, true},
    {"PageUp", "PageUp", 73, true},
    {"PageDown", "PageDown", 81, true},
    {"Insert", "Insert", 82, true},
    {"Delete", "Delete", 83, true},
    {"F1", "F1", 59, true},
    {"F2", "F2", 60, true},
    {"F3", "F3", 61, true},
    {"F4", "F4", 62, true},
    {"F5", "F5", 63, true},
    {"F6", "F6", 64, true},
    {"F7", "F7", 65, true},
    {"F8", "F8", 66, true},
    {"F9", "F9", 67, true},
    {"F10", "F10", 68, true},
    {"F11", "F11", 133, true},
    {"F12", "F12", 134, true},
};

constexpr int ctrl_backspace = 127;

}  // namespace sagix
