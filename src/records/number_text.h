// Numbers as the data files hold them: read exactly as glibc's fscanf reads
// "%f %f %f %f" and written exactly as printf writes "%f", several times
// faster than either.
#pragma once

#include <cstddef>

namespace sagix {

// What fscanf(f, "%f %f %f %f", &out[0], &out[1], &out[2], &out[3]) does
// when f holds text[pos, size): returns the number of values assigned, the
// rest of out left as it was, or -1 when the text ends before the first; pos
// moves on as far as fscanf reads.
int scan_four(const char* text, std::size_t size, std::size_t& pos, float out[4]);

// One "%f" of the same: 1 with the value in out, 0 when the text there is
// not a number (out left as it was), -1 when the text ends before one
// begins. A number that reaches size may go on past it: the caller that has
// more text reads it again with the rest.
int scan_one(const char* text, std::size_t size, std::size_t& pos, float& out);

// Room for the longest "%f" text of a float ("-", 39 digits, the point and
// six more) and a NUL.
constexpr std::size_t fixed_text_max = 48;

// Writes value as printf's "%f" does at out, which has room for
// fixed_text_max chars, and returns the end of what it wrote.
char* put_fixed(char* out, float value);

}  // namespace sagix
