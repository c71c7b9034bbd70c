// A vector drawn with the mouse, in one of two ways. Click, move, click: the
// click that started the command fixes the start point, a rubber vector
// follows the pointer with the button up, and the next press fixes the end
// point. Drag: the button held from the start point, the rubber vector
// following, and the release a few pixels away fixes the end point. Either
// way one record is appended.
#include "records/draw.h"

#include <cstdlib>

#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/clip.h"
#include "plot/field.h"
#include "plot/glyph.h"
#include "plot/table.h"
#include "state/history.h"
#include "state/state.h"
#include "state/view_transform.h"
#include "ui/mouse.h"

namespace sagix {

namespace {

struct point {
    float x, y;  // data units
};

point to_data(int px, int py) {
    double dx = 0.0, dy = 0.0;
    pixel_to_data(px, py, dx, dy);
    return {static_cast<float>(dx), static_cast<float>(dy)};
}

// A release at least this many pixels from the press, across or down, ends
// a drag; one nearer was a click, and the drawing goes on with the button up.
constexpr int drag_slop = 4;

// The component of the vector from a to b that points up the screen, with
// data y growing the way the view has it.
float up_component(point a, point b) {
    return y_up ? b.y - a.y : a.y - b.y;
}

bool far_from(const emo& a, const emo& b) {
    return std::abs(a.x - b.x) >= drag_slop || std::abs(a.y - b.y) >= drag_slop;
}

}  // namespace

void draw() {
    setfillstyle(1, 7);
    setcolor(0);
    const emo from = mouse;
    const point st = to_data(mouse.x, mouse.y);
    // A press before any rubber vector was drawn gives a zero vector.
    point end = st;
    mouse_off();
    delay(300);
    // The press that started the drawing is still down at the last reading;
    // its release may come at once, however short the drag.
    bool held = press.down;
    for (;;) {
        const pointer_reading r = read_pointer();
        if (r.moved) {
            if (mouse.x > 160) {
                // The other vectors stay hidden while the user drags; the
                // text and the rubber vector keep the colour table leaves.
                table();
                end = to_data(mouse.x, mouse.y);
                setfillstyle(1, 7);
                show_readout(end.x, end.y);
                const plot_clip inside;
                ok(st.x, st.y, (end.x - st.x) / veclen, up_component(st, end) / veclen);
            } else {
                setfillstyle(1, 7);
                show_readout(0.0, 0.0);
            }
        }
        if (fresh_press()) {
            take_press();
            break;
        }
        if (r.buttons) {
            held = true;
        } else if (held) {
            held = false;
            if (far_from(mouse, from)) {
                // The vector ends where the button came up, and a release is
                // no press: the loop goes on with the press's own position.
                if (mouse.x > 160) end = to_data(mouse.x, mouse.y);
                mouse = from;
                break;
            }
        }
    }
    // A full store keeps its records; the drawing has still been shown.
    if (n - 2 < max_records) {
        x[n - 1] = st.x;
        y[n - 1] = st.y;
        u[n - 1] = end.x - st.x;
        v[n - 1] = up_component(st, end);
        oknum = n - 1;
        ++n;
        note_change();
    }
    repaint();
    info();
    show_pointer_and_pause();
}

}  // namespace sagix
