#include <algorithm>
#include <deque>
#include <string>

#include "platform/cursor_count.h"
#include "platform/driver.h"
#include "platform/drop_queue.h"
#include "platform/input_queue.h"
#include "platform/pointer_log.h"
#include "platform/script/script.h"

namespace sagix {

namespace {

struct queued {
    MouseState m;
    int held_ms = -1;      // -1: one reading; else read until this much time has passed
    long long since = -1;  // clock at its first reading
    bool close = false;    // in place of a sample: the close button
    std::string drop{};    // not empty: in place of a sample, a file dropped on the window
    bool gives = false;    // the reading also gives `in`
    input in{};
};

struct timed {
    long long at;
    MouseState m;
};

struct script_state {
    std::deque<queued> samples;
    std::deque<int> keys;
    std::deque<timed> events;
    pointer_log log;           // the readings once the samples are used, from the events
    bool from_events = false;  // events were queued
    input_queue inputs;        // keys outside an entry and notches that a reading has reached
    bool full = false;         // toggle_full_screen's
    bool closing = false;
    drop_queue drops;  // dropped files that a reading has reached
    bool warned = false;
    MouseState last{0, 0, 0};
    long long clock = 0;
    cursor_count cursor;
    int set_x = -1, set_y = -1;
    bool fail = false;
    bool open = false;
    void (*check)() = nullptr;
};

script_state st;

}  // namespace

namespace script {

void reset() {
    st = script_state{};
}
void sample(int x, int y, int buttons) {
    st.samples.push_back({{buttons, x, y}});
}
void click(int x, int y) {
    sample(x, y, 1);
    sample(x, y, 0);
}
void hold(int x, int y, int ms, int buttons) {
    st.samples.push_back({{buttons, x, y}, ms});
    sample(x, y, 0);
}
void key(int code) {
    st.keys.push_back(code);
}
void event(long long at_ms, int x, int y, int buttons) {
    st.events.push_back({at_ms, {buttons, x, y}});
    st.from_events = true;
}
void shortcut_repeat(int code, int held_ms, int mods) {
    queued q{};
    q.gives = true;
    q.in = {input::key, code, mods, held_ms > 0, held_ms, 0, 0};
    st.samples.push_back(q);
}
void shortcut(int code, int mods) {
    shortcut_repeat(code, 0, mods);
}
void wheel(int x, int y, int notches) {
    queued q{{0, x, y}};
    q.gives = true;
    q.in = {input::wheel, notches, 0, false, 0, x, y};
    st.samples.push_back(q);
}
bool full_screen() {
    return st.full;
}
void close_window() {
    queued q{};
    q.close = true;
    st.samples.push_back(q);
}
void drop(const std::string& name) {
    queued q{};
    q.drop = name;
    st.samples.push_back(q);
}
bool warning_before_leaving() {
    return st.warned;
}
void keys(const std::string& text) {
    for (unsigned char c : text) st.keys.push_back(c);
}
void enter(const std::string& text) {
    keys(text);
    key(13);
}
int samples_left() {
    return static_cast<int>(st.samples.size());
}
int keys_left() {
    return static_cast<int>(st.keys.size());
}
long long clock_ms() {
    return st.clock;
}
int visibility() {
    return st.cursor.count;
}
int set_x() {
    return st.set_x;
}
int set_y() {
    return st.set_y;
}
void fail_display(bool fail) {
    st.fail = fail;
}
bool display_open() {
    return st.open;
}
void on_read(void (*check)()) {
    st.check = check;
}

}  // namespace script

bool open_display() {
    st.open = !st.fail;
    return st.open;
}
void close_display() {
    st.open = false;
}

int mouse_reset() {
    st.cursor.reset();
    return -1;
}
void mouse_show() {
    st.cursor.show();
}
void mouse_hide() {
    st.cursor.hide();
}
namespace {

// The timed events that are due, as a window's event queue hands them over.
void take_due_events() {
    while (!st.events.empty() && st.events.front().at <= st.clock) {
        const MouseState m = st.events.front().m;
        st.events.pop_front();
        st.log.move_to(m.x, m.y);
        for (int bit = 1; bit <= 4; bit <<= 1)
            if ((m.buttons ^ st.log.now.buttons) & bit) st.log.button(bit, m.buttons & bit);
    }
}

// A wait of the window: until the next event, or ms of the clock if that
// comes first.
void wait_events(int ms) {
    if (ms < 0 && st.events.empty()) throw script::script_end{};
    long long until = ms < 0 ? st.events.front().at : st.clock + ms;
    if (!st.events.empty()) until = std::min(until, st.events.front().at);
    st.clock = std::max(st.clock, until);
    take_due_events();
}

}  // namespace

MouseState mouse_read(long long due) {
    if (st.check) st.check();
    if (st.samples.empty() && st.from_events) {
        take_due_events();
        return st.log.reading(wait_events, [due] { return pointer_log::until(due, st.clock); });
    }
    for (;;) {
        if (st.samples.empty()) throw script::script_end{};
        queued& q = st.samples.front();
        if (q.close || !q.drop.empty() || (q.gives && q.in.kind == input::key)) {
            // The reading the key, the close or the drop woke: the pointer
            // as it was.
            if (!q.drop.empty()) st.drops.push(q.drop);
            if (q.gives) st.inputs.push(q.in);
            st.closing = st.closing || q.close;
            st.samples.pop_front();
            break;
        }
        if (q.gives) st.inputs.push(q.in);
        if (q.held_ms < 0) {
            st.last = q.m;
            st.samples.pop_front();
            break;
        }
        if (q.since < 0) q.since = st.clock;
        if (st.clock - q.since < q.held_ms) {
            st.last = q.m;
            ++st.clock;
            break;
        }
        st.samples.pop_front();
    }
    // A driver keeps the cursor on the screen.
    st.last.x = std::clamp(st.last.x, 0, 639);
    st.last.y = std::clamp(st.last.y, 0, 479);
    return st.last;
}

MouseState mouse_position() {
    if (st.samples.empty() && st.from_events) {
        take_due_events();
        return st.log.position();
    }
    return mouse_read();
}

void mouse_set(int x, int y) {
    st.set_x = x;
    st.set_y = y;
}

int getch() {
    if (st.keys.empty() && st.closing) return 27;
    if (st.keys.empty()) throw script::script_end{};
    const int code = st.keys.front();
    st.keys.pop_front();
    return code;
}

void text_entry(bool) {
    st.inputs.clear();
}

bool input_read(input& in) {
    return st.inputs.take(in);
}

void toggle_full_screen() {
    st.full = !st.full;
}

bool close_requested() {
    return st.closing;
}

void take_close_request() {
    st.closing = false;
}

bool drop_waiting() {
    return st.drops.waiting();
}

std::string take_drop() {
    return st.drops.take();
}

void warn_before_leaving(bool on) {
    st.warned = on;
}

void text_field(int, int, int) {}

void fetch_file(const char*) {}

void delay(int ms) {
    st.clock += ms;
}

long long ticks() {
    return st.clock;
}

void exit_program(int status) {
    throw script::program_exit{status};
}

}  // namespace sagix
