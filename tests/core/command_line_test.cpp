// The command line read into what the start does, and the start with a file.
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/program.h"
#include "support/panel.h"
#include "support/pieces.h"
#include "support/screen.h"
#include "support/temp_dir.h"
#include "ui/buttons.h"
#include "ui/request.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;
using action = command_line::action;

// Checks how command words become an action, a file, flags and an error text, and then what a
// whole start does with such options. The first tests go through read, which puts the program name
// in front and passes a count of pointers with no null after the last. The Start tests hand
// start_options straight to main, with one click scripted to close the splash, and let the input
// run out. The exception that ends the script leaves the globals and the screen as the start made
// them, and the tests look at those afterwards.
command_line read(std::vector<const char*> words) {
    words.insert(words.begin(), "sagix");
    return read_command_line(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, Words) {
    // Some rows fix a precedence: of --version and --help the first one given wins, an unknown
    // option is an error even after --help, and a file named before --version is kept. After -- a
    // word that looks like an option is a file, and so is a lone -.
    const struct {
        std::vector<const char*> words;
        action what;
        std::string file;
        bool fit, y_up;
        std::string error;
    } cases[] = {
        {{}, action::run, "", false, false, ""},
        {{"field.txt"}, action::run, "field.txt", false, false, ""},
        {{"--fit", "w.rad"}, action::run, "w.rad", true, false, ""},
        {{"w.txt", "--y-up"}, action::run, "w.txt", false, true, ""},
        {{"--y-up", "--fit"}, action::run, "", true, true, ""},
        {{"--", "--fit"}, action::run, "--fit", false, false, ""},
        {{"-"}, action::run, "-", false, false, ""},
        {{"--help"}, action::help, "", false, false, ""},
        {{"a", "--version"}, action::version, "a", false, false, ""},
        {{"--version", "--help"}, action::version, "", false, false, ""},
        {{"--bogus"}, action::usage_error, "", false, false, "unrecognized option '--bogus'"},
        {{"-f"}, action::usage_error, "", false, false, "invalid option -- 'f'"},
        {{"--fit=yes"},
         action::usage_error,
         "",
         false,
         false,
         "option '--fit' doesn't allow an argument"},
        {{"a", "b"}, action::usage_error, "", false, false, "extra operand 'b'"},
        {{"--help", "--bogus"},
         action::usage_error,
         "",
         false,
         false,
         "unrecognized option '--bogus'"},
    };
    for (const auto& c : cases) {
        std::string said;
        for (const char* w : c.words) said += std::string(w) + " ";
        const command_line got = read(c.words);
        EXPECT_EQ(got.what, c.what) << said;
        EXPECT_EQ(got.error, c.error) << said;
        // After a usage error only the action and the message count; the options are not compared.
        if (c.what == action::usage_error) continue;
        EXPECT_EQ(got.options.file, c.file) << said;
        EXPECT_EQ(got.options.fit, c.fit) << said;
        EXPECT_EQ(got.options.y_up, c.y_up) << said;
    }
}

TEST(CommandLine, UsageNamesEveryOptionAndVersionTheProject) {
    const std::string usage = usage_text();
    // A search backwards from position 0 can match only at 0, so the text has to begin with this
    // line.
    EXPECT_EQ(usage.rfind("Usage: sagix [OPTION]... [FILE]\n", 0), 0u) << usage;
    // The newline at both ends makes each match a whole line, its indentation included.
    for (const char* line : {"\n      --fit      fit the view to the records of FILE\n",
                             "\n      --y-up     draw data y growing upward, as on maps\n",
                             "\n      --help     display this help and exit\n",
                             "\n      --version  output version information and exit\n"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    EXPECT_EQ(version_text(), std::string("sagix ") + SAGIX_PROJECT_VERSION + "\n");
}

// The whole start with the splash from the build and a file named.
class Start : public test::InTempDir {
   protected:
    void SetUp() override {
        test::InTempDir::SetUp();
        fs::copy_file(fs::path(SAGIX_ASSET_DIR) / "sagix.bmp", "sagix.bmp");
    }
    // Runs the start until the input ends; the splash is closed on the
    // panel's black below the read-out.
    void start(const start_options& o) {
        // The click is queued first, as main gives control back only by the exception that ends
        // the input.
        script::click(5, 470);
        EXPECT_THROW(sagix::main(o), script::script_end);
    }
};

TEST_F(Start, AFileIsLoadedAsLoadLoadsIt) {
    test::write_file("wind.rad", "# r angle u v\n2 90 1 0\n3 180 0 1\n");
    start({"wind.rad", false, false});
    // n stays 2 ahead of the records: 2 for an empty field, 4 for these two, which sit at indexes
    // 1 and 2.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(oknum, 3);
    EXPECT_EQ(pln_rad, 1);
    // x keeps the r column as read: 3 for the second record, where the point at 180 degrees would
    // have x -3.
    EXPECT_EQ(x[2], 3.0f);
    EXPECT_EQ(v[2], 1.0f);
    EXPECT_EQ(buffer, nullptr);  // no message waits
    EXPECT_TRUE(test::button_shows(0, 13, 158, "Type: RADIAL"));
}

TEST_F(Start, AFileThatIsNotThereIsNamedAfterTheSplash) {
    start({"nope.txt", false, false});
    EXPECT_TRUE(test::message_shown("nope.txt file not found"));
    EXPECT_EQ(n, 2);
    request_off();
}

TEST_F(Start, AFileReadInPartSaysWhereAfterTheSplash) {
    test::write_file("part.txt", "1 2 3 4\n\n5 6 x\n");
    start({"part.txt", false, false});
    EXPECT_TRUE(test::message_shown("part.txt stopped at line 3"));
    EXPECT_EQ(n, 4);
    request_off();
}

// y up: a record at data y -2 stands 2 units below the top edge, its start
// circle of radius 19 (4 * 5 * 48 / 50) drawn about (160 + 48, 96).
TEST_F(Start, YUpTurnsTheDataYAxisUp) {
    test::write_file("f.txt", "1 -2 1 0\n");
    start({"f.txt", false, true});
    EXPECT_TRUE(y_up);
    // With data y growing downward the record would stand at -2 * 48 = -96, above the screen, and
    // none of these pixels would be drawn.
    EXPECT_EQ(getpixel(208 + 19, 96), 14);
    EXPECT_EQ(getpixel(208 - 19, 96), 14);
    EXPECT_EQ(getpixel(208, 96 - 19), 14);
}

// A field far left of the origin: at the start view nothing of it shows, so
// the LOAD itself fits the view; --fit does the same for a field in view.
TEST_F(Start, FarFieldsAndFitShowEveryArrowInsideTheMargins) {
    const char* far = "-180 30 1 0\n-140 50 0 1\n-100 70 -1 -1\n";
    const char* near = "1 1 1 0\n2 2 0 1\n";
    for (const auto& [text, fit] : {std::pair{far, false}, std::pair{near, true}}) {
        SCOPED_TRACE(text);
        // SetUp runs once for both fields, so the second one needs the start values again and not
        // the view fitted to the first.
        reset_state();
        clear_device();
        script::reset();
        test::write_file("f.txt", text);
        start({"f.txt", fit, false});
        int inside = 0;
        for (int py = 0; py < 480; ++py)
            for (int px = 160; px < 640; ++px) {
                if (getpixel(px, py) != 14) continue;
                // The margin is 16 pixels on each side of the plot area: 160 + 16 = 176, 639 - 16
                // = 623 and 479 - 16 = 463.
                const bool in_margin = px >= 176 && px <= 623 && py >= 16 && py <= 463;
                EXPECT_TRUE(in_margin) << px << "," << py;
                inside += in_margin;
            }
        // Without a least count an empty plot would pass, since the margin test looks only at
        // pixels that are drawn.
        EXPECT_GT(inside, 12);
        // Every start point is drawn where the view puts it.
        for (int k = 1; k <= n - 2; ++k)
            EXPECT_EQ(getpixel(static_cast<int>(orjx + double{x[k]} * zoom),
                               static_cast<int>(orjy + double{y[k]} * zoom)),
                      14)
                << "record " << k;
        // xsca is the number of data units across the 480 pixels: a zoom of 48 goes with xsca 10
        // and sca 50, the 50 in the circle radius above.
        EXPECT_EQ(xsca, ysca);
        EXPECT_EQ(zoom, 480 / xsca);
        EXPECT_EQ(sca, xsca * 5);
        char label[32];
        std::snprintf(label, sizeof label, "X Scale   :%4.1f", double{xsca});
        EXPECT_TRUE(test::row_shows(button_top(button::x_sca), label)) << label;
    }
}

}  // namespace
}  // namespace sagix
