#include "records/stream_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "records/number_text.h"

namespace sagix {

namespace {

bool is_space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The end of the white space from at: blanks eight at a time, the rest one
// by one.
std::size_t past_white_space(const std::string& text, std::size_t at) {
    constexpr std::uint64_t blanks = 0x2020202020202020;
    for (;;) {
        std::uint64_t eight = 0;
        while (at + 8 <= text.size() && (std::memcpy(&eight, text.data() + at, 8), eight == blanks))
            at += 8;
        if (at == text.size() || !is_space(static_cast<unsigned char>(text[at]))) return at;
        ++at;
    }
}

// The line ends in [first, last), found by memchr: a number's text holds
// none.
long line_ends(const char* first, const char* last) {
    long ends = 0;
    for (const char* c = first;
         (c = static_cast<const char*>(std::memchr(c, '\n', static_cast<std::size_t>(last - c))));
         ++c)
        ++ends;
    return ends;
}

}  // namespace

// Number by number. White space is dropped as it is passed, so that a run
// of it of any length is read in one block's memory; of a number only its
// own text is held (as glibc's scanf holds it).
int stream_text::read_record(float& rx, float& ry, float& ru, float& rv) {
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

// A number that runs into the end of what is held may go on in the stream,
// so it is read again with more, until it ends or the stream does.
int stream_text::read_number(float& out) {
    while (true) {
        std::size_t at = pos_;
        float value = out;
        const int got = scan_one(text_.data(), text_.size(), at, value);
        if (at < text_.size() || ended_) {
            advance(at);
            out = value;
            return got;
        }
        fetch();
    }
}

int stream_text::peek() {
    if (pos_ == text_.size() && !ended_) fetch();
    return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : EOF;
}

void stream_text::take() {
    if (peek() != EOF) advance(pos_ + 1);
}

void stream_text::skip_blanks() {
    for (int c = peek(); c != '\n' && is_space(c); c = peek()) take();
}

void stream_text::skip_white_space() {
    // No white space, or the one blank or line end between two numbers.
    if (pos_ + 1 < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (!is_space(c)) return;
        if (!is_space(static_cast<unsigned char>(text_[pos_ + 1]))) {
            if (c == '\n') ++line_, blank_ = true;
            ++pos_;
            return;
        }
    }
    while (true) {
        std::size_t to = pos_;
        to = past_white_space(text_, to);
        // advance(to), quicker for a run of white space alone.
        const auto ends = std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                     text_.begin() + static_cast<std::ptrdiff_t>(to), '\n');
        line_ += ends;
        if (ends > 0) blank_ = true;
        pos_ = to;
        if (pos_ < text_.size() || ended_) return;
        fetch();
    }
}

void stream_text::skip_line() {
    for (int c = peek(); c != EOF; c = peek()) {
        take();
        if (c == '\n') return;
    }
}

std::string stream_text::ahead(std::size_t limit) {
    while (text_.size() - pos_ < limit && !ended_) fetch();
    return text_.substr(pos_, limit);
}

// The line count and the blank state follow every character read past: the
// state is the one the last line end or other non-blank character gave, so
// it is sought from the end, and a number's own last character tells.
void stream_text::advance(std::size_t to) {
    const char *first = text_.data() + pos_, *last = text_.data() + to;
    line_ += line_ends(first, last);
    for (; last != first; --last) {
        const char c = last[-1];
        if (c == '\n' || !is_space(static_cast<unsigned char>(c))) {
            blank_ = c == '\n';
            break;
        }
    }
    pos_ = to;
}

// The text read is dropped, and at least as much again as is held fetched,
// so that a number of any length is read in linear time. While little is
// held the block tops the text up to its first size, so the buffer never
// grows for a file of ordinary numbers (a grown one was twice the memory
// touched, for nothing).
void stream_text::fetch() {
    text_.erase(0, pos_);
    pos_ = 0;
    constexpr std::size_t block = 1 << 16;
    const std::size_t held = text_.size(),
                      want = std::max(held, held < block / 2 ? block - held : block);
    text_.resize(held + want);
    const std::size_t got = std::fread(text_.data() + held, 1, want, in_);
    text_.resize(held + got);
    if (got < want) ended_ = true;  // the end of the stream or a read error
}

}  // namespace sagix
