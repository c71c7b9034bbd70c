// The test backend: the driver services fed from queues. Each read of the
// mouse takes the next queued sample, getch the next queued key; reading past
// the end throws script_end, which ends an endless loop such as the command
// loop. delay only advances a virtual clock; exit_program throws
// program_exit. A held press stays the reading for a span of that clock, and
// each reading of it moves the clock on by a millisecond, whatever the
// reading waits for. Timed events instead say what the pointer does at a
// time of the clock; the readings then come from them as the window's do,
// whatever the program did between, and a reading that waits moves the
// clock on to the next event or to the time it is due.
#pragma once

#include <string>

namespace sagix::script {

struct program_exit {
    int status;
};
struct script_end {};

void reset();  // empty queues, clock 0, cursor at (0, 0), count -1, display works

void sample(int x, int y, int buttons = 0);  // one mouse reading
void click(int x, int y);                    // a press sample, then a release sample
// A press at (x, y) held for ms from its first reading, then released there.
void hold(int x, int y, int ms, int buttons = 1);
// The pointer at (x, y) with these buttons from clock time at_ms on; each
// button that changes is a press or a release there. Read once the queued
// samples are used up.
void event(long long at_ms, int x, int y, int buttons);
void key(int code);  // a key for getch in an entry
// A key typed outside an entry (its code and modifiers as input_read gives
// them), a repeat of one held ms, or the window's close button, at its place
// among the mouse readings: the reading that reaches it wakes with the
// pointer as the last sample left it.
void shortcut(int code, int mods = 0);
void shortcut_repeat(int code, int held_ms, int mods = 0);
void close_window();
// A reading at (x, y) with the buttons up, and notches of the wheel there.
void wheel(int x, int y, int notches);
bool full_screen();                   // toggled by toggle_full_screen
void drop(const std::string& name);   // a file dropped on the window, in place of a sample
bool warning_before_leaving();        // as warn_before_leaving last set it
void keys(const std::string& text);   // each character as its code
void enter(const std::string& text);  // the text, then Enter

int samples_left();
int keys_left();
long long clock_ms();  // since reset: every delay, and 1 ms a reading of a held press
int visibility();      // the cursor's visibility count
int set_x();           // last position given to mouse_set, -1 before any
int set_y();
void fail_display(bool fail);   // open_display reports failure
void on_read(void (*check)());  // called before every mouse reading; null for none
bool display_open();

}  // namespace sagix::script
