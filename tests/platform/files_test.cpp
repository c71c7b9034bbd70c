// Where the program finds the files it ships: the current directory, the
// build tree beside the executable, or an installed tree around it.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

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

}  // namespace
}  // namespace sagix
