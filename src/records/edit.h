// Undo and redo of the changes to the records, and Delete of one record.
#pragma once

namespace sagix {

void undo();
void redo();

// The current record removed, those above it moving down one index: oknum
// then holds the record that followed it. Nothing when oknum holds no record.
void delete_record();

}  // namespace sagix
