#include "records/file_rules.h"

#include <string>

#include "records/number_text.h"

namespace sagix {

namespace {

// How far into the first line a comma is looked for.
constexpr std::size_t csv_look = 4096;

}  // namespace

// The mark, the comment lines before the first line, and the kind of file,
// which that first line tells.
void record_reader::begin() {
    begun_ = true;
    if (text_.ahead(3) == "\xEF\xBB\xBF")
        for (int k = 0; k < 3; ++k) text_.take();
    for (;;) {
        text_.skip_white_space();
        if (text_.peek() != '#') break;
        text_.skip_line();
    }
    const std::string first = text_.ahead(csv_look);
    csv_ = first.substr(0, first.find('\n')).find(',') != std::string::npos;
}

int record_reader::next(float out[4]) {
    if (!begun_) begin();
    return csv_ ? next_csv(out) : next_spaced(out);
}

int record_reader::next_spaced(float out[4]) {
    for (;;) {
        text_.skip_white_space();
        if (text_.peek() == '#' && text_.line_blank()) {
            text_.skip_line();
            continue;
        }
        const long line = text_.line();
        float got[4] = {out[0], out[1], out[2], out[3]};
        const int done = text_.read_record(got[0], got[1], got[2], got[3]);
        if (done == EOF) return EOF;
        if (done >= 1) {
            for (int k = 0; k < 4; ++k) out[k] = got[k];
            content_ = true;
            complete_ = done == 4;
            complete_line_ = text_.line();
            return done;
        }
        const bool heading = !content_;
        const bool after_record = complete_ && line == complete_line_;
        if (heading || after_record) {
            content_ = true;
            // The word that stopped the reading may have taken its line end.
            if (text_.line() == line) text_.skip_line();
            continue;
        }
        stop_line_ = line;
        return 0;
    }
}

// One field up to the next comma or line end, which it leaves: a number
// with nothing but white space around it.
bool record_reader::csv_field(float& value) {
    std::string field;
    for (int c = text_.peek(); c != EOF && c != ',' && c != '\n'; c = text_.peek()) {
        field += static_cast<char>(c);
        text_.take();
    }
    std::size_t pos = 0;
    float got[4] = {value, 0, 0, 0};
    if (scan_four(field.data(), field.size(), pos, got) != 1 || pos != field.size()) return false;
    value = got[0];
    return true;
}

int record_reader::next_csv(float out[4]) {
    if (pending_stop_ != 0) {
        stop_line_ = pending_stop_;
        return 0;
    }
    for (;;) {
        text_.skip_white_space();
        if (text_.peek() == EOF) return EOF;
        if (text_.peek() == '#') {
            text_.skip_line();
            continue;
        }
        const long line = text_.line();
        int done = 0;
        bool number = true;
        while (done < 4 && (number = csv_field(out[done]))) {
            ++done;
            if (text_.peek() != ',') break;
            text_.take();
        }
        if (done == 0 && !content_) {
            content_ = true;
            text_.skip_line();
            continue;
        }
        content_ = true;
        if (!number) {
            if (done == 0) {
                stop_line_ = line;
                return 0;
            }
            pending_stop_ = line;
            return done;
        }
        text_.skip_line();
        return done;
    }
}

}  // namespace sagix
