// Where the program finds the files it ships: the current directory, the
// build tree beside the executable, or an installed tree around it. Which
// files it opens for reading at all, and the temporary file of a write.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "support/child.h"
#include "support/temp_dir.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;

using Assets = test::InTempDir;

// What the found file holds; "none" when nothing was found.
std::string found(const char* name, const std::string& exe_dir) {
    FILE* f = open_asset_near(name, exe_dir);
    if (!f) return "none";
    char buf[32] = {};
    const std::size_t got = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    return std::string(buf, got);
}

// Each place holds the file (its content names the place) or not; the first
// place in the order current, beside, share/sagix wins.
TEST_F(Assets, FirstPlaceHoldingTheFileWins) {
    struct {
        bool here, beside, shared;
        const char* want;
    } const cases[] = {
        {true, true, true, "here"},  {false, true, true, "beside"}, {false, false, true, "shared"},
        {true, false, true, "here"}, {false, false, false, "none"},
    };
    fs::create_directories("prefix/bin");
    fs::create_directories("prefix/share/sagix");
    const std::string bin = (fs::current_path() / "prefix/bin/").string();
    for (const char* name : {"sagix.bmp", "BMP.HDR"}) {
        for (const auto& c : cases) {
            for (const auto& [on, dir, text] :
                 {std::tuple{c.here, fs::path("."), "here"},
                  std::tuple{c.beside, fs::path("prefix/bin"), "beside"},
                  std::tuple{c.shared, fs::path("prefix/share/sagix"), "shared"}}) {
                fs::remove(dir / name);
                if (on) test::write_file(dir / name, text);
            }
            EXPECT_EQ(found(name, bin), c.want)
                << name << " here " << c.here << " beside " << c.beside << " shared " << c.shared;
        }
    }
}

// With no known executable only the current directory is searched: a
// relative ../share/sagix/ would be taken from wherever the user is.
TEST_F(Assets, UnknownExecutableSearchesOnlyHere) {
    fs::create_directories("share/sagix");
    fs::create_directories("sub");
    test::write_file("share/sagix/BMP.HDR", "shared");
    fs::current_path("sub");
    EXPECT_EQ(found("BMP.HDR", ""), "none");
    test::write_file("BMP.HDR", "here");
    EXPECT_EQ(found("BMP.HDR", ""), "here");
    fs::current_path("..");
}

// Only a regular file is opened, and the opening never waits: a FIFO with no
// writer is refused at once, as is anything else that is not a plain file.
TEST_F(Assets, OnlyARegularFileIsOpenedForReading) {
    test::write_file("plain", "text");
    fs::create_directory("dir");
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    fs::create_symlink("plain", "link");
    const struct {
        const char* name;
        bool opened;
    } cases[] = {{"plain", true},    {"link", true},       {"dir", false},      {"fifo", false},
                 {"missing", false}, {"/dev/null", false}, {"/dev/zero", false}};
    for (const auto& c : cases)
        EXPECT_EQ(test::in_child([&c] {
                      alarm(10);
                      FILE* f = open_for_reading(c.name);
                      if (f) std::fclose(f);
                      return f ? 1 : 0;
                  }),
                  c.opened ? 1 : 0)
            << c.name;
}

// A template that is not a regular file counts as missing: the next place
// holding the file wins.
TEST_F(Assets, APlaceHoldingSomethingElseCountsAsMissing) {
    fs::create_directories("prefix/bin");
    test::write_file("prefix/bin/BMP.HDR", "beside");
    const std::string bin = (fs::current_path() / "prefix/bin/").string();
    fs::create_directory("BMP.HDR");
    EXPECT_EQ(found("BMP.HDR", bin), "beside");
    fs::remove("BMP.HDR");
    ASSERT_EQ(mkfifo("BMP.HDR", 0600), 0);
    EXPECT_EQ(test::in_child([&bin] {
                  alarm(10);
                  return found("BMP.HDR", bin) == "beside" ? 0 : 1;
              }),
              0);
}

using Writes = test::InTempDir;

// The temporary file is hidden, lies in the target's directory and names
// the target; it is gone once the write is done.
TEST_F(Writes, TheTemporaryFileIsHiddenBesideTheTarget) {
    fs::create_directory("sub");
    const std::string long_name(250, 'n');
    const struct {
        std::string target;
        std::string dir;
        std::string pattern;
    } cases[] = {
        {"out.txt", ".", R"(\.out\.txt\.sagix-[A-Za-z0-9]{6})"},
        {"sub/out.txt", "sub", R"(\.out\.txt\.sagix-[A-Za-z0-9]{6})"},
        {long_name, ".", "\\." + std::string(241, 'n') + R"(\.sagix-[A-Za-z0-9]{6})"},
    };
    for (const auto& c : cases) {
        pending_file p = begin_write(c.target.c_str());
        ASSERT_NE(p.f, nullptr) << c.target;
        std::fputs("data", p.f);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(c.dir))
            if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename());
        ASSERT_EQ(names.size(), 1u) << c.target;
        EXPECT_TRUE(std::regex_match(names[0], std::regex(c.pattern))) << names[0];
        EXPECT_TRUE(finish_write(p)) << c.target;
        EXPECT_EQ(test::read_file(c.target), "data") << c.target;
        for (const auto& e : fs::directory_iterator(c.dir))
            EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
    }
}

}  // namespace
}  // namespace sagix
