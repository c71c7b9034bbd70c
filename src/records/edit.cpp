// Each of them redraws the plot and the info panel, with the current record
// highlighted as the browser shows it, so that the eye finds what changed.
#include "records/edit.h"

#include "plot/field.h"
#include "plot/mode.h"
#include "state/history.h"
#include "state/state.h"

namespace sagix {

namespace {

void show_records(int mode_before) {
    if (pln_rad != mode_before) show_mode();
    repaint();
    highlight();
}

}  // namespace

void undo() {
    const int mode_before = pln_rad;
    if (undo_step()) show_records(mode_before);
}

void redo() {
    const int mode_before = pln_rad;
    if (redo_step()) show_records(mode_before);
}

void delete_record() {
    if (oknum < 1 || oknum > n - 2) return;
    float* const arrays[] = {x, y, u, v};
    for (float* a : arrays) {
        for (int k = oknum; k < n - 2; ++k) a[k] = a[k + 1];
        a[n - 2] = 0.0f;
    }
    --n;
    note_change();
    show_records(pln_rad);
}

}  // namespace sagix
