#include "ui/mouse.h"

#include <cstdio>

#include "platform/driver.h"
#include "platform/graphics.h"
#include "state/history.h"
#include "state/state.h"
#include "state/view_transform.h"
#include "ui/lower_panel.h"

namespace sagix {

namespace {

// Every reading keeps track of the press it is in.
void track_press(const MouseState& m) {
    const bool down = (m.buttons & 7) != 0;
    if (down && !press.down) press = {true, ticks(), false, false};
    press.down = down;
}

}  // namespace

int init_mouse() {
    return mouse_reset();
}
void mouse_on() {
    mouse_show();
}
void mouse_off() {
    mouse_hide();
}
void set_mouse(int y, int z) {
    mouse_set(y, z);
}

void show_pointer_and_pause() {
    mouse_on();
    delay(200);
}

void get_mousexy() {
    const MouseState m = mouse_position();
    track_press(m);
    mouse.x = m.x;
    mouse.y = m.y;
}

void show_readout(double vx, double vy) {
    bar(readout_face.x1, readout_face.y1, readout_face.x2, readout_face.y2);
    std::snprintf(s, sizeof s, "X:%#6.3f", vx);
    outtextxy(readout_lines.x, readout_lines.y(0), s);
    std::snprintf(s, sizeof s, "Y:%#6.3f", vy);
    outtextxy(readout_lines.x, readout_lines.y(1), s);
}

void end_program() {
    closegraph();
    close_display();
    exit_program(0);
}

MouseState read_mouse(long long due) {
    const MouseState m = mouse_read(due);
    // A close loses nothing while every record is saved: it ends the program
    // from any wait. Otherwise the command loop asks.
    if (close_requested() && !records_changed()) end_program();
    track_press(m);
    return m;
}

bool fresh_press() {
    return press.down && !press.taken;
}

void take_press() {
    press.taken = true;
    press.looped = false;
}

pointer_reading read_pointer(long long due) {
    const MouseState m = read_mouse(due);
    const int lmx = mouse.x, lmy = mouse.y;
    mouse.x = m.x;
    mouse.y = m.y;
    return {m.buttons & 7, lmx != mouse.x && lmy != mouse.y};
}

namespace {

// One reading of the click wait: mouse follows the pointer, and the read-out
// follows a move in both directions. Gives the buttons down.
int take_reading(long long due = -1) {
    const pointer_reading r = read_pointer(due);
    if (r.moved) {
        double vx = 0.0, vy = 0.0;
        if (mouse.x > 160) pixel_to_data(mouse.x, mouse.y, vx, vy);
        show_readout(vx, vy);
    }
    return r.buttons;
}

}  // namespace

int mclick() {
    setfillstyle(1, 7);
    setcolor(0);
    for (;;) {
        if (close_requested()) return 0;
        const int buttons = take_reading();
        if (fresh_press()) {
            take_press();
            return buttons;
        }
    }
}

int loop_click(input& in, bool (*repeats)(int x, int y)) {
    setfillstyle(1, 7);
    setcolor(0);
    // While the press the loop took is held where it repeats, the reading
    // returns when the repeat is due; anywhere else it waits for the pointer.
    const auto repeating = [&] { return press.down && press.looped && repeats(mouse.x, mouse.y); };
    for (;;) {
        if (close_requested() || drop_waiting()) return 0;
        const int buttons = take_reading(repeating() ? press.since + autorepeat_ms : -1);
        const bool repeat = repeating() && ticks() - press.since >= autorepeat_ms;
        if (fresh_press() || repeat) {
            press.taken = press.looped = true;
            return buttons;
        }
        if (input_read(in)) return 0;
    }
}

void click_or_key() {
    setfillstyle(1, 7);
    setcolor(0);
    for (;;) {
        if (close_requested()) return;
        take_reading();
        if (fresh_press()) return take_press();
        input in;
        while (input_read(in))
            if (in.kind == input::key && !in.repeat) return;
    }
}

}  // namespace sagix
