// The data file's text read from memory and written to it: the reading's
// ends, its bound and a stream that fails part way.
#include "records/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/fixture.h"

namespace sagix {
namespace {

// A stream over text; closed by the caller.
std::FILE* stream_of(const std::string& text) {
    return fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}

// A stream that gives the first good bytes of text, then a read error.
struct failing_source {
    std::string text;
    std::size_t good, pos = 0;
};

ssize_t read_failing(void* cookie, char* out, std::size_t size) {
    auto* s = static_cast<failing_source*>(cookie);
    if (s->pos >= s->good) {
        errno = EIO;
        return -1;
    }
    const std::size_t k = std::min(size, s->good - s->pos);
    std::memcpy(out, s->text.data() + s->pos, k);
    s->pos += k;
    return static_cast<ssize_t>(k);
}

std::FILE* failing_stream(failing_source& s) {
    return fopencookie(&s, "r", cookie_io_functions_t{read_failing, nullptr, nullptr, nullptr});
}

std::string lines(int count) {
    std::string text;
    for (int k = 1; k <= count; ++k) text += std::to_string(k) + " 2 3 4\n";
    return text;
}

TEST(ReadRecords, EndsAndCounts) {
    const struct {
        const char* what;
        std::string text;
        read_end end;
        int n;
    } cases[] = {
        {"empty", "", read_end::done, 2},
        {"a word", "word 1 2 3 4", read_end::done, 2},
        {"two and a half", "1 2 3 4 5 6 7 8 9 10", read_end::done, 5},
        {"a full store", lines(1998), read_end::done, 2000},
        {"a full store then a word", lines(1998) + "end", read_end::done, 2000},
        {"one number past the store", lines(1998) + "7", read_end::over, 2000},
        {"many past the store", lines(3000), read_end::over, 2000},
    };
    static record_store s;
    for (const auto& c : cases) {
        std::FILE* in = stream_of(c.text);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(read_records(in, s), c.end) << c.what;
        EXPECT_EQ(s.n, c.n) << c.what;
        std::fclose(in);
    }
}

// What the arrays held before never shows through: a short record and every
// slot past the last record are 0.
TEST(ReadRecords, EmptiesTheStoreFirst) {
    static record_store s;
    for (int k = 0; k < slots; ++k) s.x[k] = s.y[k] = s.u[k] = s.v[k] = 9;
    s.n = 77;
    const std::string text = "1 2 3 4 5 6";
    std::FILE* in = stream_of(text);
    ASSERT_EQ(read_records(in, s), read_end::done);
    std::fclose(in);
    EXPECT_EQ(s.n, 4);
    const float want[slots][4] = {{0, 0, 0, 0}, {1, 2, 3, 4}, {5, 6, 0, 0}};
    for (int k = 0; k < slots; ++k) {
        EXPECT_EQ(s.x[k], want[k][0]) << k;
        EXPECT_EQ(s.y[k], want[k][1]) << k;
        EXPECT_EQ(s.u[k], want[k][2]) << k;
        EXPECT_EQ(s.v[k], want[k][3]) << k;
    }
}

// A read error is not the end of the file, wherever it strikes: at the first
// read, inside a record, or past a full store while looking for more.
TEST(ReadRecords, AReadErrorIsAFailure) {
    const struct {
        const char* what;
        std::string text;
        std::size_t good;
    } cases[] = {
        {"at once", "1 2 3 4\n", 0},
        {"inside the second record", "1 2 3 4\n5 6 7 8\n", 11},
        {"after the last whole record", "1 2 3 4\n5 6 7 8\n", 16},
        {"past a full store", lines(1998) + "1 2 3 4\n", lines(1998).size()},
    };
    static record_store s;
    for (const auto& c : cases) {
        failing_source src{c.text, c.good};
        std::FILE* in = failing_stream(src);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(read_records(in, s), read_end::failed) << c.what;
        std::fclose(in);
    }
}

using WriteRecords = test::Sagix;

TEST_F(WriteRecords, OneLinePerRecordAndNoMore) {
    const float held[][4] = {{1.5f, -2, 0.25f, 3}, {-0.0f, 1e10f, 1e-7f, 65535.99f}, {7, 7, 7, 7}};
    for (int k = 0; k < 3; ++k)
        x[k + 1] = held[k][0], y[k + 1] = held[k][1], u[k + 1] = held[k][2], v[k + 1] = held[k][3];
    n = 4;
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    ASSERT_NE(out, nullptr);
    write_records(out);
    std::fclose(out);
    EXPECT_EQ(std::string(text, size),
              "1.500000 -2.000000 0.250000 3.000000\n"
              "-0.000000 10000000000.000000 0.000000 65535.988281\n");
    std::free(text);
}

}  // namespace
}  // namespace sagix
