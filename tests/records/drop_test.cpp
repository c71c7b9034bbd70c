// Ways to a file other than a name typed as it stands: a file dropped on
// the window, and "~" for the home directory in a typed name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/program.h"
#include "platform/home.h"
#include "records/files.h"
#include "support/panel.h"
#include "support/pieces.h"
#include "support/temp_dir.h"
#include "ui/mouse.h"
#include "ui/request.h"

namespace sagix {
namespace {

class Drop : public test::InTempDir {
   protected:
    // The base goes first, so the fresh temporary directory is in place before the screen is set
    // up. The cursor is then shown, as the command loop expects it, because most of these tests
    // call check_mouse() directly.
    void SetUp() override {
        test::InTempDir::SetUp();
        setup();
        mouse_on();
    }
};

TEST_F(Drop, ADroppedFileLoadsAsLoadLoadsIt) {
    test::write_file("wind.rad", "x,y,u,v\n2,90,1,0\n3,180,0,1\n");
    script::drop((test::fs::current_path() / "wind.rad").string());
    // check_mouse() keeps taking input and ends here only by the exception thrown when the queue
    // runs out, so the throw means the drop was handled.
    EXPECT_THROW(check_mouse(), script::script_end);
    // n is the number of records plus 2 and oknum is the free slot after the last one, so two
    // records give 4 and 3.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(oknum, 3);
    EXPECT_EQ(pln_rad, 1);
    EXPECT_EQ(y[2], 180.0f);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_TRUE(test::button_shows(0, 13, 158, "Type: RADIAL"));
}

TEST_F(Drop, ADroppedFileThatCannotBeReadIsNamed) {
    script::drop("/no/such/file.txt");
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_TRUE(test::message_shown("/no/such/file.txt file not found"));
    // The message is still up when the queue runs out, so it is taken down here.
    request_off();
}

TEST_F(Drop, UnsavedRecordsAreAskedAboutFirst) {
    test::write_file("a.txt", "1 2 3 4\n");
    // n = 3 means one record, in slot 1. It was never marked as saved, which is what makes the
    // drop ask.
    x[1] = 9, n = 3;  // a record typed in and not saved
    script::drop("a.txt");
    script::click(5, 450);  // a click elsewhere keeps the records
    EXPECT_THROW(check_mouse(), script::script_end);
    // Loading a.txt would have put 1 here.
    EXPECT_EQ(x[1], 9.0f);
}

TEST(Home, TildeStandsForTheHomeDirectory) {
    const char* held = std::getenv("HOME");
    // A copy, because setenv may invalidate the pointer getenv returned.
    const std::string keep = held ? held : "";
    setenv("HOME", "/home/ann", 1);
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {{"~", "/home/ann"},
                 {"~/", "/home/ann/"},
                 {"~/d/f.txt", "/home/ann/d/f.txt"},
                 {"~bob/f", "~bob/f"},
                 {"a~/f", "a~/f"},
                 {"f.txt", "f.txt"},
                 {"", ""}};
    // Only a "~" that is the whole name or comes right before the first slash is replaced;
    // "~bob/f" and "a~/f" stay as typed.
    for (const auto& c : cases) EXPECT_EQ(expand_home(c.typed), c.name) << c.typed;
    // An empty HOME counts as no home, just like an unset one: replacing "~" with nothing would
    // turn "~/f" into "/f", a file in the root directory.
    setenv("HOME", "", 1);
    EXPECT_EQ(expand_home("~/f"), "~/f");
    unsetenv("HOME");
    EXPECT_EQ(expand_home("~/f"), "~/f");
    // If HOME was not set at the start, the unsetenv above has already put that back.
    if (held) setenv("HOME", keep.c_str(), 1);
}

class Tilde : public test::InTempDir {};

TEST_F(Tilde, LoadAndSaveReachTheHomeDirectory) {
    const char* held = std::getenv("HOME");
    const std::string keep = held ? held : "";
    // With HOME at the temporary directory, "~/deep/in.txt" and "deep/in.txt" are one file, and
    // the user's real home is left alone.
    setenv("HOME", test::fs::current_path().c_str(), 1);
    test::fs::create_directory("deep");
    test::write_file("deep/in.txt", "1 2 3 4\n");
    mouse_on();
    script::enter("~/deep/in.txt");
    load();
    EXPECT_EQ(n, 3);
    EXPECT_EQ(v[1], 4.0f);
    script::enter("~/deep/out.txt");
    save();
    EXPECT_EQ(test::read_file("deep/out.txt"), "1.000000 2.000000 3.000000 4.000000\n");
    if (held)
        setenv("HOME", keep.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
}  // namespace sagix
