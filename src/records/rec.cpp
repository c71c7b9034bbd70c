// REC: records typed value by value into the info box at oknum, one after
// another, until a value is left empty or the entry is cancelled. Each
// record, whole or ended part way, is one change that can be undone.
#include "records/rec.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/graphics.h"
#include "plot/field.h"
#include "state/history.h"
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

enum class entered { whole, ended, cancelled };

// Takes one record at index z. When a value is left empty, that value keeps
// what it held and the ones typed before it are stored: an empty entry is
// the usual way out, so it must not cost the record a value. A cancelled
// entry stores none of the record's values.
entered enter_record(int z) {
    setfillstyle(1, 7);
    bar(entry_face.x1, entry_face.y1, entry_face.x2, entry_face.y2);
    float typed[std::size(values)];
    int k = 0;
    entered end = entered::whole;
    for (; k < static_cast<int>(std::size(values)); ++k) {
        char buf[32] = "";
        if (!gr_input(entry_x, info_lines.y(k), buf, sizeof buf, info_box.x2))
            return entered::cancelled;
        if (buf[0] == '\0') {
            end = entered::ended;
            break;
        }
        typed[k] = static_cast<float>(std::strtod(buf, &ptr));
    }
    for (int m = 0; m < k; ++m) values[m][z] = typed[m];
    return end;
}

}  // namespace

void rec() {
    mouse_off();
    press_button(button::rec);
    // A record above index 1998 would leave no free slot, so the entry stops.
    for (int z = oknum; z <= max_records && enter_record(z) == entered::whole;) {
        ++z;
        oknum = z;
        n = std::max(n, z + 1);
        note_change();
        info();
        disp_q();
    }
    note_change();
    info();
    repaint();
    release_button(button::rec);
    show_pointer_and_pause();
}

}  // namespace sagix
