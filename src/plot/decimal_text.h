// Numbers as the plot's labels and the info panel show them: what printf's
// "%.2f" and "%.3f" write, worked out without printf. Its call costs some
// 1,700 instructions more, and a repaint writes about twenty such numbers.
#pragma once

#include <cstddef>

namespace sagix {

// Room for the text of a value below 2^40 in size with up to six decimals:
// the sign, 13 digits, the point, six more and a NUL.
constexpr std::size_t decimal_text_max = 24;

// Writes value as printf's "%.*f" writes it with decimals from 1 to 6, and a
// NUL, at out, which has room for decimal_text_max chars, and returns the end
// of the text (at the NUL). Returns null, writing nothing, for a value that
// is not finite or is 2^40 or more in size: those are left to printf.
char* put_decimals(char* out, double value, int decimals);

}  // namespace sagix
