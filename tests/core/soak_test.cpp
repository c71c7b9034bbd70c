// The whole program fed random pointer samples and keys from fixed seeds.
// Whatever is clicked, held, dragged or typed, the program keeps its
// invariants at every reading of the mouse and writes only into the
// directory it runs in. A failing seed replays exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "core/program.h"
#include "platform/graphics.h"
#include "platform/script/script.h"
#include "state/state.h"
#include "support/temp_dir.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;

int reads;

void check_invariants() {
    ++reads;
    ASSERT_GE(n, 2);
    ASSERT_LE(n, slots);
    ASSERT_GE(oknum, 1);
    ASSERT_LE(oknum, slots - 1);
    ASSERT_TRUE(std::isfinite(zoom));
    ASSERT_NE(zoom, 0.0f);
}

// Invariant failures inside the program's own loops must end the run.
void checked_read() {
    check_invariants();
    if (::testing::Test::HasFatalFailure()) throw script::script_end{};
}

void write_file(const fs::path& p, std::size_t size, unsigned char fill) {
    std::FILE* f = std::fopen(p.c_str(), "wb");
    for (std::size_t k = 0; k < size; ++k) std::fputc(fill + k % 7, f);
    std::fclose(f);
}

class input_maker {
   public:
    explicit input_maker(unsigned seed) : rng(seed) {}

    // One user action with the pointer.
    void pointer() {
        const int kind = pick(100);
        if (kind < 45) {
            static const int buttons[] = {1, 1, 1, 1, 2, 4, 3};
            const int px = pick(640), py = pick(480);
            script::sample(px, py, buttons[pick(7)]);
            script::sample(px, py, 0);
        } else if (kind < 55) {
            const int px = pick(160), py = pick(480);
            for (int k = pick(6) + 2; k > 0; --k) script::sample(px, py, 1);
            script::sample(px, py, 0);
        } else {
            int px = pick(640), py = pick(480);
            for (int k = pick(8) + 1; k > 0; --k) {
                px = std::clamp(px + pick(61) - 30, 0, 639);
                py = std::clamp(py + pick(61) - 30, 0, 479);
                script::sample(px, py, 0);
            }
        }
    }

    // One typed entry: a token that means something to some field, or noise.
    void entry() {
        static const char* tokens[] = {"a",     "b.rad", "c",   "7",     "0.5",  "-3",    "2.5",
                                       "1e9",   "nan",   "inf", "0",     "20",   "10000", "1e-30",
                                       "-1e38", "3e38",  "",    "12abc", "d.rad"};
        if (pick(3) > 0) {
            script::keys(tokens[pick(sizeof tokens / sizeof *tokens)]);
        } else {
            for (int k = pick(12); k > 0; --k) noise_key();
        }
        script::key(13);
    }

   private:
    void noise_key() {
        const int kind = pick(100);
        if (kind < 70) {
            int c = 32 + pick(95);
            if (c == '/') c = '.';  // names stay inside the working directory
            script::key(c);
        } else if (kind < 80) {
            script::key(8);
        } else if (kind < 88) {
            script::key(pick(32));
        } else if (kind < 94) {
            script::key(0);
            script::key(59 + pick(25));
        } else {
            script::key(127 + pick(129));
        }
    }

    int pick(int k) { return std::uniform_int_distribution<int>(0, k - 1)(rng); }

    std::mt19937 rng;
};

class Soak : public ::testing::TestWithParam<unsigned> {
   protected:
    void SetUp() override {
        root.emplace();
        fs::create_directory("work");
        fs::current_path("work");
        write_file("sagix.bmp", 32518, 0x5A);
        write_file("BMP.HDR", 118, 0x42);
        reset_state();
        clear_device();
        script::reset();
        script::on_read(checked_read);
        reads = 0;
    }
    void TearDown() override {
        script::on_read(nullptr);
        root.reset();
        reset_state();
    }
    std::optional<test::temp_dir> root;
};

TEST_P(Soak, RandomInputKeepsTheInvariants) {
    input_maker make(GetParam());
    for (int k = 0; k < 4000; ++k) make.pointer();
    for (int k = 0; k < 5000; ++k) make.entry();
    int runs = 0;
    // QUIT ends a run with status 0; the next run starts from the start values
    // with the rest of the input.
    while (script::samples_left() > 0 && script::keys_left() > 0 && !HasFatalFailure()) {
        ++runs;
        reset_state();
        try {
            sagix::main();
        } catch (const script::script_end&) {
            break;
        } catch (const script::program_exit& e) {
            ASSERT_EQ(e.status, 0);
        }
    }
    EXPECT_GT(reads, 5000) << "runs " << runs;
    std::printf("seed %u: %d runs, %d readings, %d samples and %d keys left\n", GetParam(), runs,
                reads, script::samples_left(), script::keys_left());
    std::set<std::string> outside;
    for (const auto& e : fs::directory_iterator(root->path())) outside.insert(e.path().filename());
    EXPECT_EQ(outside, std::set<std::string>{"work"});
    for (const auto& e : fs::directory_iterator(root->path() / "work"))
        EXPECT_TRUE(e.is_regular_file()) << e.path();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace sagix
