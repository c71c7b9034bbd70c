// A data file's text as the readers walk it: fetched from the stream in
// blocks as far as the reading needs, dropped once read (white space as it
// is passed, a number once it is read), and counted in lines, so that a
// reading can say where it stopped and what began the line.
#pragma once

#include <cstdio>
#include <string>

namespace sagix {

class stream_text {
   public:
    explicit stream_text(std::FILE* in) : in_(in) {}

    // One record as "%f %f %f %f" reads it: the number of values assigned,
    // in the order x, y, u, v, or EOF.
    int read_record(float& rx, float& ry, float& ru, float& rv);

    // The next character, or EOF at the end of the text; take moves past it.
    int peek();
    void take();
    void skip_blanks();       // white space other than line ends
    void skip_white_space();  // line ends too
    void skip_line();         // to just past the next line end, or to the end

    // The held text from the next character on, at most limit characters of
    // it (fewer only at the end of the text).
    std::string ahead(std::size_t limit);

    long line() const { return line_; }         // of the next character, from 1
    bool line_blank() const { return blank_; }  // only white space before it on its line

   private:
    int read_number(float& out);
    void fetch();
    void advance(std::size_t to);

    std::FILE* in_;
    std::string text_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    long line_ = 1;
    bool blank_ = true;
};

}  // namespace sagix
