// LOAD's reading of the files that data tools write. A file is read as
// "%f %f %f %f" reads it, where line ends carry no meaning, and where that
// reading would stop at text the rules below let it go on:
// - a line whose first non-blank character is '#' is a comment;
// - a UTF-8 byte-order mark at the start is skipped;
// - a first line that does not begin with a number is a heading, skipped;
// - text that follows a complete record on its line is skipped to the end
//   of the line, and reading goes on at the next line;
// - a file whose first line (heading or record) holds a comma is read line
//   by line, each line one record of its first four comma-separated fields.
// A file without any of these reads exactly as the "%f %f %f %f" loop does.
#pragma once

#include <cstdio>

#include "records/stream_text.h"

namespace sagix {

class record_reader {
   public:
    explicit record_reader(std::FILE* in) : text_(in) {}

    // The next record into out, the fields it does not reach left as they
    // were: the number of values read, 0 when the reading stopped at text
    // that is not a number (stop_line tells where), or EOF at the end.
    int next(float out[4]);
    long stop_line() const { return stop_line_; }

   private:
    void begin();
    int next_spaced(float out[4]);
    int next_csv(float out[4]);
    bool csv_field(float& value);

    stream_text text_;
    bool begun_ = false;
    bool csv_ = false;
    bool content_ = false;    // a line that is neither blank nor a comment was met
    bool complete_ = false;   // the last record had all four values...
    long complete_line_ = 0;  // ...and ended on this line
    long pending_stop_ = 0;   // a CSV line stopped at this line after its first values
    long stop_line_ = 0;
};

}  // namespace sagix
