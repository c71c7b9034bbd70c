// Files a user may hand to LOAD that are not what SAVE writes. Each gives a
// defined store, and the redraw after it ends, in both modes.
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "records/files.h"
#include "support/temp_dir.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();

struct bad_file {
    const char* what;
    std::string text;
    int records;               // n - 2 afterwards
    std::vector<float> first;  // x, y, u, v of record 1, when it matters
};

std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += line;
    return text;
}

std::string random_bytes(unsigned seed, int size) {
    std::mt19937 rng(seed);
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>(rng());
    return text;
}

const bad_file bad_files[] = {
    {"a comment header is skipped", "# x y u v\n1 2 3 4\n", 1, {1, 2, 3, 4}},
    {"CRLF line ends", "1 2 3 4\r\n5 6 7 8\r\n", 2, {1, 2, 3, 4}},
    {"tabs", "1\t2\t3\t4\n", 1, {1, 2, 3, 4}},
    {"exponents", "1e3 -2.5E-2 +7 .5\n", 1, {1000, -0.025f, 7, 0.5f}},
    {"nan and inf are numbers to the reader", "nan inf -inf 1\n", 1, {NAN, inf, -inf, 1}},
    {"hexadecimal floats", "0x1p3 0x10 -0x.8p1 3\n", 1, {8, 16, -1, 3}},
    {"a 1 MB line of digits overflows to inf", std::string(1 << 20, '7'), 1, {inf, 0, 0, 0}},
    {"5000 records load the first 1998", repeated("1 2 3 4\n", 5000), 1998, {1, 2, 3, 4}},
    {"an empty file", "", 0, {}},
    {"white space only", " \n\t\r\n   \n", 0, {}},
    {"a record cut after six numbers", "1 2 3 4 5 6\n", 2, {1, 2, 3, 4}},
    {"values beyond a float", "1e39 -1e39 1e-50 3.4e38\n", 1, {inf, -inf, 0, 3.4e38f}},
};

class Loading : public test::InTempDir {
   protected:
    void SetUp() override {
        test::InTempDir::SetUp();
        mouse_on();
    }

    // LOAD of text under name; a message panel is closed by the queued click.
    void load_text(const std::string& text, const char* name) {
        test::write_file(name, text);
        script::enter(name);
        script::click(5, 470);
        try {
            load();
        } catch (const script::script_end&) {
        }
    }
};

class BadFiles : public Loading, public ::testing::WithParamInterface<int> {};

void expect_same(float got, float want) {
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got));
    else
        EXPECT_EQ(got, want);
}

TEST_P(BadFiles, GiveADefinedStoreInBothModes) {
    const bad_file& b = bad_files[GetParam()];
    for (const char* name : {"field.txt", "field.rad"}) {
        SCOPED_TRACE(std::string(b.what) + " as " + name);
        load_text(b.text, name);
        EXPECT_EQ(n, b.records + 2);
        EXPECT_EQ(oknum, b.records + 1);
        EXPECT_EQ(buffer, nullptr);
        if (!b.first.empty()) {
            expect_same(x[1], b.first[0]);
            expect_same(y[1], b.first[1]);
            expect_same(u[1], b.first[2]);
            expect_same(v[1], b.first[3]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadFiles,
                         ::testing::Range(0, static_cast<int>(std::size(bad_files))));

// Random bytes: nothing to expect of the values but that the store holds
// its bounds and every loaded value came through the reader.
TEST_F(Loading, RandomBytesKeepTheStoreInItsBounds) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        load_text(random_bytes(seed, 1 + static_cast<int>(seed) * 97), seed % 2 ? "r.rad" : "p");
        ASSERT_GE(n, 2) << seed;
        ASSERT_LE(n, slots) << seed;
        ASSERT_EQ(oknum, n - 1) << seed;
    }
}

}  // namespace
}  // namespace sagix
