// A vector drawn with the mouse: the click that started the command fixes the
// start point, a rubber vector follows the pointer with the button up, and the
// next press fixes the end point and appends the record.
#include "records/draw.h"

#include "core/state.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "plot/glyph.h"
#include "plot/table.h"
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

}  // namespace

void draw() {
    setfillstyle(1, 7);
    setcolor(0);
    const point st = to_data(mouse.x, mouse.y);
    // A press before any rubber vector was drawn gives a zero vector.
    point end = st;
    mouse_off();
    delay(300);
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
                ok(st.x, st.y, (end.x - st.x) / veclen, (st.y - end.y) / veclen);
            } else {
                setfillstyle(1, 7);
                show_readout(0.0, 0.0);
            }
        }
        if (r.buttons) break;
    }
    // A full store keeps its records; the drawing has still been shown.
    if (n - 2 < max_records) {
        x[n - 1] = st.x;
        y[n - 1] = st.y;
        u[n - 1] = end.x - st.x;
        v[n - 1] = st.y - end.y;
        oknum = n - 1;
        ++n;
    }
    repaint();
    info();
    show_pointer_and_pause();
}

}  // namespace sagix
