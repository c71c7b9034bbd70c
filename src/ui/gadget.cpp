/*
 * Draws bevelled faces as four edge lines around a fill, where press and release redraw only the
 * edges with the colours swapped, so the label stays.
 */
#include "ui/gadget.h"

#include "platform/driver.h"
#include "platform/graphics.h"
#include "ui/mouse.h"

namespace sagix {

namespace {

// The two lit edges in one colour and the two shadow edges in the other.
void bevel(int x1, int y1, int x2, int y2, int lit, int shadow) {
    setcolor(lit);
    line(x1, y1, x2, y1);
    line(x1, y1, x1, y2);
    // Drawn second, the shadow takes the two corners both colours share.
    setcolor(shadow);
    line(x2, y1, x2, y2);
    line(x1, y2, x2, y2);
}

}  // namespace

void gadget(int x1, int y1, int w, const char* s) {
    bevel(x1, y1, x1 + w, y1 + 11, 15, 8);
    setfillstyle(1, 7);
    bar(x1 + 1, y1 + 1, x1 + w - 1, y1 + 10);
    setcolor(0);
    // A 32-pixel label in w = 60 starts at x1 + 15.
    outtextxy(x1 + (w - textwidth(s)) / 2 + 1, y1 + 2, s);
}

void gadget_in(int x1, int y1, int w) {
    mouse_off();
    bevel(x1, y1, x1 + w, y1 + 11, 8, 15);
    mouse_on();
    delay(50);
}

void gadget_out(int x1, int y1, int w) {
    mouse_off();
    bevel(x1, y1, x1 + w, y1 + 11, 15, 8);
    mouse_on();
}

// The pointer is not hidden here; request does that before calling.
void gadget_box(int x1, int y1, int x2, int y2) {
    bevel(x1, y1, x2, y2, 15, 8);
    setfillstyle(1, 7);
    bar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}

}  // namespace sagix
