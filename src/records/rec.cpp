// REC: records typed value by value into the info box at oknum, one after
// another, until a value is left empty.
#include "records/rec.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/graphics.h"
#include "plot/field.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/lower_panel.h"
#include "ui/mouse.h"
#include "ui/text_input.h"

namespace sagix {

namespace {

// The values in the order of the info box's lines; each field covers the
// value of its line and leaves the label visible.
float* const values[] = {x, y, u, v};

// Takes one record at index z. False when a value was left empty: that
// value keeps what it held, the ones typed before it stay stored. An empty
// entry is the only way out, so it must not cost the record a value.
bool enter_record(int z) {
    setfillstyle(1, 7);
    bar(entry_face.x1, entry_face.y1, entry_face.x2, entry_face.y2);
    for (int k = 0; k < static_cast<int>(std::size(values)); ++k) {
        char buf[32] = "";
        gr_input(entry_x, info_lines.y(k), buf, sizeof buf, info_box.x2);
        if (buf[0] == '\0') return false;
        values[k][z] = static_cast<float>(std::strtod(buf, &ptr));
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
