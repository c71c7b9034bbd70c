#include "records/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace sagix {
namespace {

// One read of four values: what it returned, where the text was left and the
// four values' bits (those it did not assign keep a marker).
struct step {
    int got;
    long pos;
    std::uint32_t bits[4];
    bool operator==(const step&) const = default;
};

constexpr float marker = -7.25f;

void PrintTo(const step& s, std::ostream* os) {
    *os << "got " << s.got << " at " << s.pos << " bits";
    for (std::uint32_t b : s.bits) *os << " " << std::hex << b << std::dec;
}

// The reads of a LOAD, one per record while a read assigns a value, as
// glibc's fscanf makes them: the oracle.
std::vector<step> fscanf_reads(const std::string& text) {
    std::vector<step> out;
    std::FILE* f = text.empty() ? std::fopen("/dev/null", "r")
                                : fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    if (!f) return out;
    for (int got = 1; got >= 1;) {
        float v[4] = {marker, marker, marker, marker};
        got = std::fscanf(f, "%f %f %f %f", &v[0], &v[1], &v[2], &v[3]);
        out.push_back({got, std::ftell(f), {}});
        for (int k = 0; k < 4; ++k) out.back().bits[k] = std::bit_cast<std::uint32_t>(v[k]);
    }
    std::fclose(f);
    return out;
}

std::vector<step> scanned_reads(const std::string& text) {
    std::vector<step> out;
    std::size_t pos = 0;
    for (int got = 1; got >= 1;) {
        float v[4] = {marker, marker, marker, marker};
        got = scan_four(text.data(), text.size(), pos, v);
        out.push_back({got, static_cast<long>(pos), {}});
        for (int k = 0; k < 4; ++k) out.back().bits[k] = std::bit_cast<std::uint32_t>(v[k]);
    }
    return out;
}

// What glibc's "%f" does that a reader of the C standard would not expect,
// written out: how many values one read of four assigns, the first of them,
// and where the text is left.
TEST(NumberText, ScanTakesWhatGlibcTakes) {
    const struct {
        const char* text;
        int got;
        float first;
        long pos;
    } cases[] = {
        {"1e", 1, 1, 2},            // an exponent without digits: 1, the e gone
        {"1e+x", 1, 1, 3},          // and its sign with it
        {"1.2.3", 2, 1.2f, 5},      // one point only: 1.2, then .3
        {"-x", 0, marker, 1},       // the sign is gone, the x is left
        {"0x", 0, marker, 2},       // a bare hexadecimal prefix is no number
        {"0x.", 1, 0, 3},           // but with a point it is 0
        {"0x1.8p1", 1, 3, 7},       // hexadecimal
        {"0x1e+3", 2, 30, 6},       // e is a hex digit, no exponent: 30, then +3
        {"nan(12)", 1, NAN, 3},     // no nan(...) sequence
        {"infinit", 0, marker, 7},  // a broken "infinity" reads nothing, taken all the same
        {"infx", 1, INFINITY, 3},
        {"nax", 0, marker, 3},     // the char that breaks a word is taken
                                   // too
        {"1e40", 1, INFINITY, 4},  // beyond a float
        {"1e-50", 1, 0, 5},
        {"e3", 0, marker, 0},
        {" \t\n", -1, marker, 3},
        {"", -1, marker, 0},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        std::size_t pos = 0;
        float v[4] = {marker, marker, marker, marker};
        const int got = scan_four(text.data(), text.size(), pos, v);
        EXPECT_EQ(got, c.got) << c.text;
        EXPECT_EQ(static_cast<long>(pos), c.pos) << c.text;
        if (std::isnan(c.first))
            EXPECT_TRUE(std::isnan(v[0])) << c.text;
        else
            EXPECT_EQ(v[0], c.first) << c.text;
        EXPECT_EQ(scanned_reads(text), fscanf_reads(text)) << c.text;
    }
}

// Whole files of nasty text, read record by record, against glibc's fscanf.
TEST(NumberText, ScanReadsFilesAsFscanfDoes) {
    const std::string long_digits(400, '7');
    const std::string long_zeros = "0." + std::string(300, '0') + "1e301";
    const std::string texts[] = {
        "1 2 3 4\n5 6 7 8\n",
        "1.5 -2.25 +3 .5\n-.5 5. 0 -0",
        "1 2 3 -\n 4 5 6 7",   // a lone sign ends a record, the next goes on
        "1 2 3 1e 5 6 7 8",    // "1e" is a value
        "1 2 3 4 5 6",         // a short last record
        "1 2 3 4 x 5 6 7",     // text that is no number ends the file
        "1 2 3 nan(1) 2 3 4",  // the "(" is left over
        "-nan +nan NAN nAn",
        "inf -inf INFINITY -Infinity infinite 1 2",
        "infin 1 2 3",
        "0x1p3 -0X1.8P-1 0x.8 0x1p 0xp1",
        "0x1p+-3 1e+-3 1e5e3 1e5.5",
        "3.4028235e38 3.4028236e38 -3.40282357e38 1e39",
        "1.17549435e-38 1.4e-45 7.0064923216240854e-46 7.00649232162408535e-46",
        "0x1p-149 0x1p-150 0x1.8p-150 0x1p128",
        long_digits + " " + long_zeros + " 1 2",
        "1,5 2 3 4",
        "\v1\f2\r3\t4\n",
        "1 2 3 4 \xff",
        std::string("1 2\0 3 4", 8),
        "00x1 2 3 4",
        "..5 1 2 3",
        "1 2 3 4 5 6 7 8 9 10 11 12 -",
        "   \n\n  ",
        "- 1 2 3 4",
        "+.e 1 2 3",
    };
    for (const std::string& t : texts) EXPECT_EQ(scanned_reads(t), fscanf_reads(t)) << t;
}

// Random texts of number pieces and junk, and runs of printed floats.
TEST(NumberText, ScanAgreesWithFscanfOnRandomText) {
    const char* pieces[] = {
        "0",  "1",  "9",  ".",  "e",    "E", "p", "x",        "X",    "+",     "-",          " ",
        "\n", "\t", "a",  "f",  "n",    "i", "t", "y",        "(",    ")",     "inf",        "nan",
        "0x", "1e", "e-", "\v", "\xff", ",", "5", "infinity", "1e39", "1e-46", "00000000000"};
    std::mt19937 gen(14);
    for (int k = 0; k < 20000; ++k) {
        std::string t;
        const unsigned len = gen() % 24;
        for (unsigned j = 0; j < len; ++j) {
            if (k % 2) {
                char num[64];
                const float f = std::bit_cast<float>(static_cast<std::uint32_t>(gen()));
                std::snprintf(num, sizeof num, gen() % 2 ? "%.9g " : "%a\n", double{f});
                t += num;
            } else {
                t += pieces[gen() % std::size(pieces)];
            }
        }
        const auto want = fscanf_reads(t);
        ASSERT_EQ(scanned_reads(t), want) << t;
    }
}

// Decimal numbers near the midpoints between floats, where a value rounded
// twice on its way to a float would come out one ulp off, and plain digit
// runs of every length up to 19.
TEST(NumberText, ScanRoundsAsFscanfDoes) {
    std::mt19937_64 gen(53);
    for (int k = 0; k < 2000; ++k) {
        std::string t;
        for (int j = 0; j < 50; ++j) {
            char num[64];
            if (j % 2) {
                const auto b = static_cast<std::uint32_t>(0x30000000u + gen() % 0x20000000u);
                const float f = std::bit_cast<float>(b);
                const double mid = (double{f} + double{std::nextafter(f, INFINITY)}) / 2;
                std::snprintf(num, sizeof num, "%.*f ", static_cast<int>(gen() % 20), mid);
            } else {
                int len = 0;
                const int digits = 1 + static_cast<int>(gen() % 19);
                const int point = static_cast<int>(gen() % (digits + 1));
                if (gen() % 2) num[len++] = '-';
                for (int d = 0; d < digits; ++d) {
                    if (d == point) num[len++] = '.';
                    num[len++] = static_cast<char>('0' + gen() % 10);
                }
                num[len++] = '\n';
                num[len] = '\0';
            }
            t += num;
        }
        ASSERT_EQ(scanned_reads(t), fscanf_reads(t)) << t;
    }
    EXPECT_EQ(scanned_reads("0.4978751689195633 1"), fscanf_reads("0.4978751689195633 1"));
}

// put_fixed was checked against snprintf's "%f" on all 2^32 float bit
// patterns once, on 2026-12-24, with glibc 2.36 and g++ 12:
//   cmake --build build --target every_float && build/tools/every_float fixed 2
// Here: the edges, and a sample.
TEST(NumberText, FixedWritesWhatPrintfWrites) {
    const float values[] = {0.0f,           -0.0f,      1.0f,        -1.5f,        0.0000005f,
                            0.0000015f,     0.0078125f, 2.5e-7f,     1e-45f,       3.4028235e38f,
                            -3.4028235e38f, INFINITY,   -INFINITY,   NAN,          -NAN,
                            16777217.0f,    0.1f,       123456.789f, 999999.9999f, 1e10f};
    std::vector<float> all(std::begin(values), std::end(values));
    std::mt19937 gen(5);
    for (int k = 0; k < 200000; ++k)
        all.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(gen())));
    for (float f : all) {
        char want[64], got[fixed_text_max];
        const int len = std::snprintf(want, sizeof want, "%f", double{f});
        const char* end = put_fixed(got, f);
        ASSERT_EQ(std::string(static_cast<const char*>(got), end),
                  std::string(want, static_cast<std::size_t>(len)))
            << std::bit_cast<std::uint32_t>(f);
    }
}

}  // namespace
}  // namespace sagix
