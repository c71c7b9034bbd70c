// Data files: NEW, LOAD and SAVE.
#pragma once

#include <cstdio>
#include <string>

#include "records/text.h"

namespace sagix {

void new_records();
void load();
void save();

// LOAD's work once the file f is open as in: the records read from it
// replace the store unless the reading failed, the info panel shows the
// first free slot, and the mode follows ".rad" in f.
// When no record lies in the view after the reading, the view is fitted.
read_end load_records(std::FILE* in, const char* f);

// What became of a LOAD of a name, for its message.
enum class load_outcome { loaded, not_found, stopped, over, failed };

// LOAD's work for the name f, "~" standing for the home directory: the file
// opened and read as load_records reads it, with the cursor hidden if it
// opened. Nothing is drawn but the info panel, the Type row and what a fit
// relabels.
load_outcome read_named_file(const char* f);

// The message of an outcome, to follow the file's name (" file not found");
// empty for a file loaded whole.
std::string outcome_message(load_outcome end);

// The message of an outcome, the name f followed by what became of it,
// until a click; none for a file loaded whole.
void show_load_outcome(load_outcome end, const char* f);

// LOAD once the name f is known, as typed, given on the command line or
// dropped on the window: the file read, the plot drawn again, the messages
// shown.
void load_file(const char* f);

// A file dropped on the window, loaded as LOAD loads a typed name, after
// the question LOAD asks while records are not saved.
void load_dropped(const std::string& name);

}  // namespace sagix
