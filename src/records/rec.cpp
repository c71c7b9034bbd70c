// REC: records typed value by value into the info box at oknum, one after
// another, until a value is left empty or the entry is cancelled. Each
// record, whole or ended part way, is one change that can be undone.
#include "records/rec.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics.h"
#include "plot/field.h"
#include "state/history.h"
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

enum class entered { whole, ended, cancelled };

// Takes one record at index z. When a value is left empty, that value keeps
// what it held and the ones typed before it are stored: an empty entry is
// the usual way out, so it must not cost the record a value. A cancelled
// entry stores none of the record's values.
entered enter_record(int z) {
    setfillstyle(1, 7);
    bar(40, 292, 140, 356);
    float typed[4];
    int k = 0;
    entered end = entered::whole;
    for (const entry_row& r : rows) {
        char buf[32] = "";
        if (!gr_input(40, r.y, buf, sizeof buf, 158)) return entered::cancelled;
        if (buf[0] == '\0') {
            end = entered::ended;
            break;
        }
        typed[k++] = static_cast<float>(std::strtod(buf, &ptr));
    }
    for (int m = 0; m < k; ++m) rows[m].values[z] = typed[m];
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
