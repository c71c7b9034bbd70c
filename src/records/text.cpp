#include "records/text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "records/number_text.h"

namespace sagix {

namespace {

// The stream's text from the number being read on, fetched in blocks as far
// as the reading needs. White space is dropped as it is passed, so that a
// run of it of any length is read in one block's memory; of a number only
// its own text is held (as glibc's scanf holds it), and a number that runs
// into the end of what is held is read again with more, until it ends or
// the stream does.
class stream_text {
   public:
    explicit stream_text(std::FILE* in) : in_(in) {}

    // One record as "%f %f %f %f" reads it: the number of values assigned,
    // in the order x, y, u, v, or EOF.
    int read_record(float& rx, float& ry, float& ru, float& rv) {
        float* const out[4] = {&rx, &ry, &ru, &rv};
        int done = 0;
        for (; done < 4; ++done) {
            skip_white_space();
            const int got = read_number(*out[done]);
            if (got == 1) continue;
            if (got < 0 && done == 0) return EOF;
            break;
        }
        return done;
    }

   private:
    void skip_white_space() {
        while (true) {
            while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
            if (pos_ < text_.size() || ended_) return;
            fetch();
        }
    }

    int read_number(float& out) {
        while (true) {
            std::size_t at = pos_;
            float value = out;
            const int got = scan_one(text_.data(), text_.size(), at, value);
            if (at < text_.size() || ended_) {
                pos_ = at;
                out = value;
                return got;
            }
            fetch();
        }
    }

    static bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    // The text read is dropped, and at least as much again as is held
    // fetched, so that a number of any length is read in linear time.
    void fetch() {
        text_.erase(0, pos_);
        pos_ = 0;
        const std::size_t held = text_.size(), want = std::max<std::size_t>(held, 1 << 16);
        text_.resize(held + want);
        const std::size_t got = std::fread(text_.data() + held, 1, want, in_);
        text_.resize(held + got);
        if (got < want) ended_ = true;  // the end of the stream or a read error
    }

    std::FILE* in_;
    std::string text_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

}  // namespace

read_end read_records(std::FILE* in, record_store& s) {
    std::memset(&s, 0, sizeof s);
    stream_text text(in);
    int k = 1;
    while (k <= max_records && text.read_record(s.x[k], s.y[k], s.u[k], s.v[k]) >= 1) ++k;
    s.n = k + 1;
    if (std::ferror(in)) return read_end::failed;
    if (k <= max_records) return read_end::done;
    // The read after the last record the store takes only tells whether
    // there is more.
    float extra[4] = {};
    const bool more = text.read_record(extra[0], extra[1], extra[2], extra[3]) >= 1;
    if (std::ferror(in)) return read_end::failed;
    return more ? read_end::over : read_end::done;
}

// The lines go to the stream in large blocks, which it writes straight
// through rather than in pieces of its own small buffer.
void write_records(std::FILE* out) {
    static char block[1 << 16];
    std::size_t used = 0;
    for (i = 1; i <= n - 2 && i <= max_records; ++i) {
        if (used > sizeof block - 4 * fixed_text_max) {
            std::fwrite(block, 1, used, out);
            used = 0;
        }
        char* end = block + used;
        for (const float value : {x[i], y[i], u[i], v[i]}) {
            end = put_fixed(end, value);
            *end++ = ' ';
        }
        end[-1] = '\n';
        used = static_cast<std::size_t>(end - block);
    }
    std::fwrite(block, 1, used, out);
}

}  // namespace sagix
