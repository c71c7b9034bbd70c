// The reading follows glibc's scanf character by character: which characters
// a "%f" takes from the stream, that it puts back only the one that stopped
// it, and that it then converts the longest number the taken text begins
// with, so "1e" reads as 1 with the "e" gone. That conversion is strtof's;
// from_chars rounds a decimal number exactly as strtof does (both correctly)
// and is much quicker, so strtof is left only the rare texts: hexadecimal,
// inf and nan, and values beyond a float's range.
#include "records/number_text.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sagix {

namespace {

constexpr int end_of_text = -1;

bool is_space(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(int c) {
    return c >= '0' && c <= '9';
}
bool is_xdigit(int c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int lower(int c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// The text read as a stream: get gives end_of_text at the end without moving.
struct reader {
    const char* text;
    std::size_t size, pos;
    int get() { return pos < size ? static_cast<unsigned char>(text[pos++]) : end_of_text; }
    void unget(int c) {
        if (c != end_of_text) --pos;
    }
};

enum class scanned { value, no_match, end };

// strtof on the taken text, which needs a terminating NUL of its own.
scanned convert_slowly(const char* first, const char* last, float& out) {
    const std::string taken(first, last);
    char* stop = nullptr;
    const float value = std::strtof(taken.c_str(), &stop);
    if (stop == taken.c_str()) return scanned::no_match;
    out = value;
    return scanned::value;
}

scanned convert(const char* first, const char* last, [[maybe_unused]] bool decimal, float& out) {
#if defined(__cpp_lib_to_chars)
    if (decimal) {
        const char* from = *first == '+' ? first + 1 : first;
        float value = 0;
        const auto done = std::from_chars(from, last, value, std::chars_format::general);
        if (done.ec == std::errc{}) {
            out = value;
            return scanned::value;
        }
        if (done.ec == std::errc::invalid_argument) return scanned::no_match;
    }
#endif
    return convert_slowly(first, last, out);
}

constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The numbers "%f" writes, read the short way: a sign, up to 19 digits with
// at most one point among them and no exponent. Below 2^53 their value w /
// 10^k is one correctly rounded division of exact doubles away, and rounding
// that double to float gives the correctly rounded float, as strtof does,
// unless the double lies exactly halfway between two floats. False, with
// nothing read, for any other text.
bool scan_plain(reader& in, const char* first, float& out) {
    const char *p = first, *end = in.text + in.size;
    const bool negative = *p == '-';
    if (negative || *p == '+') ++p;
    std::uint64_t w = 0;
    int digits = 0, decimals = -1;  // -1: no point
    // The digits before the point, then those after it.
    auto take_digits = [&] {
        for (unsigned d = 0; p < end && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10;
             ++p)
            w = w * 10 + d, ++digits;
    };
    take_digits();
    if (p < end && *p == '.') {
        ++p;
        const int before = digits;
        take_digits();
        decimals = digits - before;
    }
    if (digits == 0 || digits > 19 || w > std::uint64_t{1} << 53) return false;
    if (p < end && (lower(*p) == 'e' || lower(*p) == 'x')) return false;
    const double value = static_cast<double>(w) / powers_of_ten[decimals < 0 ? 0 : decimals];
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if ((bits & 0x1fffffff) == 0x10000000) return false;
    const auto rounded = static_cast<float>(value);
    out = negative ? -rounded : rounded;
    in.pos = static_cast<std::size_t>(p - in.text);
    return true;
}

// Reads on while the next characters spell word, in either case; a
// character that does not fit is taken all the same.
bool spells(reader& in, const char* word) {
    for (; *word; ++word)
        if (lower(in.get()) != *word) return false;
    return true;
}

// One "%f".
scanned scan_float(reader& in, float& out) {
    int c = 0;
    do c = in.get();
    while (is_space(c));
    if (c == end_of_text) return scanned::end;
    const char* first = in.text + in.pos - 1;
    if (scan_plain(in, first, out)) return scanned::value;
    const bool got_sign = c == '-' || c == '+';
    if (got_sign) {
        c = in.get();
        if (c == end_of_text) return scanned::no_match;
    }
    if (lower(c) == 'n') {
        if (!spells(in, "an")) return scanned::no_match;
        return convert(first, in.text + in.pos, false, out);
    }
    if (lower(c) == 'i') {
        if (!spells(in, "nf")) return scanned::no_match;
        c = in.get();
        if (lower(c) == 'i') {
            if (!spells(in, "nity")) return scanned::no_match;
        } else {
            in.unget(c);
        }
        return convert(first, in.text + in.pos, false, out);
    }

    bool hex = false, got_digit = false, got_dot = false, got_e = false;
    bool after_e = false;  // the last character taken is the exponent's
    int exp_char = 'e';
    if (c == '0') {
        c = in.get();
        if (lower(c) == 'x') {
            hex = true;
            exp_char = 'p';
            c = in.get();
        } else {
            got_digit = true;
        }
    }
    while (true) {
        const bool exponent = got_digit && !got_e && lower(c) == exp_char;
        if (is_digit(c) || (!got_e && hex && is_xdigit(c))) {
            got_digit = true;
        } else if (exponent) {
            got_e = got_dot = true;
        } else if (!got_dot && c == '.') {
            got_dot = true;
        } else if (!(after_e && (c == '-' || c == '+'))) {
            in.unget(c);
            break;
        }
        after_e = exponent;
        c = in.get();
        if (c == end_of_text) break;
    }
    const char* last = in.text + in.pos;
    // Only a sign or a bare "0x" taken is no number, although strtof reads
    // the "0" of "0x".
    if (last - first == (got_sign ? 1 : 0) + (hex ? 2 : 0)) return scanned::no_match;
    return convert(first, last, !hex, out);
}

}  // namespace

int scan_one(const char* text, std::size_t size, std::size_t& pos, float& out) {
    reader in{text, size, pos};
    const scanned got = scan_float(in, out);
    pos = in.pos;
    return got == scanned::value ? 1 : got == scanned::no_match ? 0 : -1;
}

int scan_four(const char* text, std::size_t size, std::size_t& pos, float out[4]) {
    int done = 0;
    for (; done < 4; ++done) {
        const int got = scan_one(text, size, pos, out[done]);
        if (got == 1) continue;
        if (got < 0 && done == 0) done = -1;
        break;
    }
    return done;
}

namespace {

// value as "%f" with the library's formatter: to_chars with a precision
// prints the exact value of the double rounded as printf rounds it, and inf
// and nan with their signs as printf does; a library without it for floating
// point (the browser build's) has printf do it.
char* put_fixed_slowly(char* out, float value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(out, out + fixed_text_max, double{value}, std::chars_format::fixed, 6).ptr;
#else
    return out + std::snprintf(out, fixed_text_max, "%f", double{value});
#endif
}

}  // namespace

// A finite float is m * 2^e with m below 2^24. Below 2^43 its millionths,
// m * 10^6 * 2^e, are worked out exactly in 64 bits and rounded half to even,
// as printf rounds; the rest goes to the library.
char* put_fixed(char* out, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 23 & 0xff);
    std::uint64_t m = bits & 0x7fffff;
    int e = -149;
    if (biased != 0) {
        m |= 0x800000;
        e = biased - 150;
    }
    if (biased == 0xff || e > 19) return put_fixed_slowly(out, value);
    std::uint64_t units = 0;  // millionths
    if (e >= 0) {
        units = (m << e) * 1000000;
    } else if (e > -64) {
        const int k = -e;
        const std::uint64_t scaled = m * 1000000, half = std::uint64_t{1} << (k - 1);
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << k) - 1);
        units = scaled >> k;
        if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    }
    if (bits >> 31 != 0) *out++ = '-';
    out = std::to_chars(out, out + 20, units / 1000000).ptr;
    *out++ = '.';
    auto fraction = static_cast<std::uint32_t>(units % 1000000);
    for (int k = 5; k >= 0; --k, fraction /= 10) out[k] = static_cast<char>('0' + fraction % 10);
    return out + 6;
}

}  // namespace sagix
