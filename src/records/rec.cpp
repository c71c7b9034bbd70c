// REC: records typed value by value into the info box at oknum, one after
// another, until a value is left empty.
#include "records/rec.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics.h"
#include "plot/field.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"
#include "ui/text_input.h"

namespace sagix {

namespace {

struct entry_row {
    float* values;
    int y;  // entry field's top; the label at x 20 stays visible
};

const entry_row rows[] = {{x, 296}, {y, 306}, {u, 316}, {v, 326}};

// Takes one record at index z. False when a value was left empty: that
// value keeps what it held, the ones typed before it stay stored. An empty
// entry is the only way out, so it must not cost the record a value.
bool enter_record(int z) {
    setfillstyle(1, 7);
    bar(40, 292, 140, 356);
    for (const entry_row& r : rows) {
        char buf[32] = "";
        gr_input(40, r.y, buf, sizeof buf, 158);
        if (buf[0] == '\0') return false;
        r.values[z] = static_cast<float>(std::strtod(buf, &ptr));
    }
    return true;
}

}  // namespace

void rec() {
    mouse_off();
    press_button(button::rec);
    // A record above index 1998 would leave no free slot, so the entry stops.
    for (int z = oknum; z <= max_records && enter_record(z);) {
        ++z;
        oknum = z;
        n = std::max(n, z + 1);
        info();
        disp_q();
    }
    info();
    repaint();
    release_button(button::rec);
    show_pointer_and_pause();
}

}  // namespace sagix
