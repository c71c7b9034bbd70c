// The record store's past: every change to the records as one step that can
// be undone and redone, and the store as the last LOAD, SAVE or NEW left it,
// against which the records count as changed.
//
// A step holds only the slots that changed, before and after, with n, oknum
// and the mode on either side. The history keeps the last max_steps steps and
// at most max_step_values values in all, dropping the oldest first; a step
// holds at most 2 x 4 x 2000 values, so at least the last 125 steps are
// always kept.
#pragma once

#include <cstddef>

namespace sagix {

constexpr std::size_t max_steps = 1000;
constexpr std::size_t max_step_values = 2'000'000;  // 8 MB of floats

// Makes a step of whatever the records changed since the last step, if they
// did; a changed oknum or mode alone makes none. Every command that changes
// records calls it once its change is complete.
void note_change();

// The step before or after the current state applied: the store, n, oknum
// and the mode as they were on that side of it. False, and nothing changed,
// when there is no such step.
bool undo_step();
bool redo_step();

// The store as it stands is the one the last LOAD, SAVE or NEW left.
void mark_saved();

// Whether records 1 to n - 2 differ from those the last LOAD, SAVE or NEW
// left, and how many of them: those at an index that held no record then,
// or another record.
bool records_changed();
int records_not_saved();

// No steps, and the store as it stands taken as saved.
void reset_history();

}  // namespace sagix
