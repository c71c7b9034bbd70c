// The data file's text both ways: the numbers of a stream read into a store
// of records, and the program's records written out. LOAD, SAVE and the
// fuzz target read and write data files only through here; number_text.h
// turns the numbers into text and back.
#pragma once

#include <cstdio>

#include "state/state.h"

namespace sagix {

// Records laid out as the program's own store: 1 to n - 2, slot 0 unused.
struct record_store {
    float x[slots], y[slots], u[slots], v[slots];
    int n;
    long stop_line;  // where the reading stopped at text that is not a number; 0 if it did not
};

enum class read_end {
    done,     // at the end of the stream, or at text past a full store
    stopped,  // at text that is not a number, before the end of the stream
    over,     // max_records read, and more numbers behind them
    failed,   // the stream gave a read error: the records may be incomplete
};

// Empties s, then reads records into slots 1, 2, ... of it, by the rules of
// file_rules.h, until a read gives no value or the store is full. A read
// that gives one to three values is a record whose other fields stay 0.
read_end read_records(std::FILE* in, record_store& s);

// Records 1 to n - 2 of the program's store, one "%f %f %f %f\n" line each.
void write_records(std::FILE* out);

}  // namespace sagix
