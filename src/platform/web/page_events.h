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
    key_code = 4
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
};

}  // namespace sagix
