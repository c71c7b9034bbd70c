// DATA: every index from 1 to the first free slot as a line of text in the
// plot area, 59 lines a page, then back to the plot after a click.
#include "records/data.h"

#include <algorithm>
#include <cstdio>

#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "plot/mode.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"

namespace sagix {

namespace {

constexpr int page_lines = 59;

// The text colour is the one just below the paper colour (the device keeps
// the low four bits), white on black paper.
void clear_page() {
    setfillstyle(1, papercolor);
    setcolor(papercolor + 15);
    bar(160, 0, 640, 480);
}

void format_line(int k) {
    std::snprintf(s, sizeof s, mode().listing, k, x[k], y[k], u[k], v[k]);
}

}  // namespace

void data() {
    mouse_off();
    press_button(button::data);
    clear_page();
    i = 0;
    const int last = std::min(n, slots);
    for (j = 1; j < last; ++j) {
        ++i;
        if (i == page_lines + 1) {
            outtextxy(160, 472, "Press mouse button for the next page");
            mclick();
            clear_page();
            i = 1;
        }
        format_line(j);
        outtextxy(160, i * 8 - 8, s);
    }
    delay(200);
    mclick();
    release_button(button::data);
    repaint();
    show_pointer_and_pause();
}

}  // namespace sagix
