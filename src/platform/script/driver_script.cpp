#include <algorithm>
#include <deque>
#include <string>

#include "platform/cursor_count.h"
#include "platform/driver.h"
#include "platform/script/script.h"

namespace sagix {

namespace {

struct queued {
    MouseState m;
    int held_ms = -1;      // -1: one reading; else read until this much time has passed
    long long since = -1;  // clock at its first reading
    int key = -1;          // not -1: a key typed outside an entry, in place of a sample
    int scan = -1;         // not -1: the second code of that key, an extended one
    bool close = false;    // in place of a sample: the close button
    std::string drop{};    // not empty: in place of a sample, a file dropped on the window
};

struct script_state {
    std::deque<queued> samples;
    std::deque<int> keys;
    std::deque<int> loop_keys;  // keys typed outside an entry that a reading has reached
    bool reading = false;       // between text_entry(true) and text_entry(false)
    bool closing = false;
    std::deque<std::string> drops;  // dropped files that a reading has reached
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
void press_key(int code, int scan) {
    st.samples.push_back({MouseState{}, -1, -1, code, scan});
}
void close_window() {
    st.samples.push_back({MouseState{}, -1, -1, -1, -1, true});
}
void drop(const std::string& name) {
    st.samples.push_back({MouseState{}, -1, -1, -1, -1, false, name});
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
MouseState mouse_read() {
    if (st.check) st.check();
    for (;;) {
        if (st.samples.empty()) throw script::script_end{};
        queued& q = st.samples.front();
        if (q.key >= 0 || q.close || !q.drop.empty()) {
            // The reading the key, the close or the drop woke: the pointer
            // as it was.
            if (!q.drop.empty()) st.drops.push_back(q.drop);
            if (q.key >= 0) st.loop_keys.push_back(q.key);
            if (q.scan >= 0) st.loop_keys.push_back(q.scan);
            st.closing = st.closing || q.close;
            st.samples.pop_front();
            break;
        }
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

void mouse_set(int x, int y) {
    st.set_x = x;
    st.set_y = y;
}

int getch() {
    std::deque<int>& from = !st.reading && !st.loop_keys.empty() ? st.loop_keys : st.keys;
    if (from.empty() && st.closing) return 27;
    if (from.empty()) throw script::script_end{};
    const int code = from.front();
    from.pop_front();
    return code;
}

bool key_waiting() {
    return !st.loop_keys.empty();
}

void text_entry(bool on) {
    st.reading = on;
    st.loop_keys.clear();
}

bool close_requested() {
    return st.closing;
}

void take_close_request() {
    st.closing = false;
}

bool drop_waiting() {
    return !st.drops.empty();
}

std::string take_drop() {
    if (st.drops.empty()) return "";
    std::string name = st.drops.front();
    st.drops.pop_front();
    return name;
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
