// The data file's text read from memory and written to it: the reading's
// ends, its bound and a stream that fails part way.
#include "records/text.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/child.h"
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

// A number longer than the blocks the stream is fetched in, and numbers
// that straddle a block's end, read as whole numbers.
TEST(ReadRecords, NumbersAcrossBlocksReadWhole) {
    const std::string zeros(200000, '0');
    const struct {
        const char* what;
        std::string text;
        float first[4];
    } cases[] = {
        {"a long mantissa", "1" + zeros + "e-200000 2 3 4\n", {1, 2, 3, 4}},
        {"a long fraction", "0." + zeros + "5e200001 -2 3 4\n", {5, -2, 3, 4}},
        {"at a block's end", std::string(65535, ' ') + "1.25 2 3 4\n", {1.25f, 2, 3, 4}},
        {"an exponent at a block's end", std::string(65533, ' ') + "1e+2 2 3 4\n", {100, 2, 3, 4}},
    };
    static record_store s;
    for (const auto& c : cases) {
        std::FILE* in = stream_of(c.text);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(read_records(in, s), read_end::done) << c.what;
        std::fclose(in);
        EXPECT_EQ(s.n, 3) << c.what;
        const float got[4] = {s.x[1], s.y[1], s.u[1], s.v[1]};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], c.first[k]) << c.what << " " << k;
    }
}

// A stream of a head, count blanks and a tail, made as it is read.
struct blank_source {
    std::string head, tail;
    std::uint64_t blanks;
    std::uint64_t pos = 0;
};

// The blanks are spaces with a line end at every 4096th byte of the stream.
ssize_t read_blanks(void* cookie, char* out, std::size_t size) {
    auto* s = static_cast<blank_source*>(cookie);
    const std::uint64_t head = s->head.size(), end = head + s->blanks + s->tail.size();
    std::size_t k = 0;
    while (k < size && s->pos < end) {
        const std::uint64_t at = s->pos;
        std::size_t take = 1;
        if (at < head) {
            out[k] = s->head[at];
        } else if (at - head < s->blanks) {
            take =
                static_cast<std::size_t>(std::min<std::uint64_t>(size - k, head + s->blanks - at));
            std::memset(out + k, ' ', take);
            for (std::uint64_t p = (at + 4095) & ~std::uint64_t{4095}; p < at + take; p += 4096)
                out[k + (p - at)] = '\n';
        } else {
            out[k] = s->tail[at - head - s->blanks];
        }
        k += take, s->pos += take;
    }
    return static_cast<ssize_t>(k);
}

// Peak memory of this process, in KiB.
long peak_kib() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// White space before a record, inside one (1 GiB of it) and after the last
// is passed in the memory of one block: the reading keeps none of it. Each
// case runs in a child, whose peak memory starts at what it has when forked.
TEST(ReadRecords, WhiteSpaceOfAnyLengthReadsInBoundedMemory) {
    constexpr std::uint64_t mib = std::uint64_t{1} << 20;
    const struct {
        const char* what;
        std::string head, tail;
        std::uint64_t blanks;
        int n;
        float last[4];
    } cases[] = {
        {"before the first record", "", "1 2 3 4\n", 64 * mib, 3, {1, 2, 3, 4}},
        {"inside a record", "1 2", "-3.5 4e2\n", 1024 * mib, 3, {1, 2, -3.5f, 400}},
        {"after the last record", "1 2 3 4", "", 64 * mib, 3, {1, 2, 3, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::in_child([&c] {
                      static record_store s;
                      blank_source src{c.head, c.tail, c.blanks};
                      std::FILE* in = fopencookie(
                          &src, "r", cookie_io_functions_t{read_blanks, nullptr, nullptr, nullptr});
                      if (!in) return 10;
                      const long before = peak_kib();
                      const read_end end = read_records(in, s);
                      const long grown = peak_kib() - before;
                      std::fclose(in);
                      if (end != read_end::done || s.n != c.n) return 11;
                      const float got[4] = {s.x[1], s.y[1], s.u[1], s.v[1]};
                      if (std::memcmp(got, c.last, sizeof got) != 0) return 12;
                      return grown < 4 * 1024 ? 0 : 13;
                  }),
                  0)
            << c.what;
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
