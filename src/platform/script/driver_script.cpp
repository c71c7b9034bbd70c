#include <algorithm>
#include <deque>

#include "platform/cursor_count.h"
#include "platform/driver.h"
#include "platform/script/script.h"

namespace sagix {

namespace {

struct queued {
    MouseState m;
    int held_ms = -1;      // -1: one reading; else read until this much time has passed
    long long since = -1;  // clock at its first reading
};

struct script_state {
    std::deque<queued> samples;
    std::deque<int> keys;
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
    if (st.keys.empty()) throw script::script_end{};
    const int code = st.keys.front();
    st.keys.pop_front();
    return code;
}

void text_entry(bool) {}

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
