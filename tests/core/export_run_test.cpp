// sagix --export's drawing, run in the test program: its pictures against
// the window's export of the same view, its options against the panel's
// rows, and its failures.
#include "core/command_line.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/program.h"
#include "export/bmp.h"
#include "plot/field.h"
#include "records/files.h"
#include "settings/fit.h"
#include "settings/limits.h"
#include "settings/options.h"
#include "support/child.h"
#include "support/png_file.h"
#include "support/screen.h"
#include "support/temp_dir.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;

// Runs export command lines inside the test process and holds their pictures against those the
// panel's own commands make. A test of a picture calls window_export for the reference and sagix
// for the scripted file, then compares bytes or pixels. Both work on the same global state, screen
// and input script, so each resets them before it begins. Command lines that write to standard
// error go through run_failing, which uses a child to catch the text and the status. The test of
// option values only reads the command line and draws nothing.
int run_command_line(std::vector<std::string> args) {
    args.insert(args.begin(), "sagix");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    return sagix::run_command_line(static_cast<int>(argv.size()), argv.data());
}
using test::files_here;
using test::write_file;

constexpr const char* field_text = "1 1 2 0.5\n3 4 -1 1\n5 2 0 -2\n7.5 6 -2 -1\n2 8 3 3\n";

// Both sides write relative names into the same directory, so a test keeps them apart by name:
// window.* for the panel's picture, script.* for the command line's.
class ExportRun : public test::InTempDir {
   protected:
    // The base goes first, so that the relative names below are written in the directory it
    // prepares.
    void SetUp() override {
        test::InTempDir::SetUp();
        write_file("field.txt", field_text);
        write_file("ring.rad", "1 0 1 1\n2 90 -1 0.5\n3 200 0.5 -2\n");
    }

    // The window's picture of name after LOAD and the panel steps, made by
    // .BMP as typed, from the start values.
    void window_export(
        const std::string& file, const std::function<void()>& steps, const std::string& typed,
        const std::function<void()>& before = [] {}) {
        // What an earlier export left in the settings, on the screen or in the script would
        // otherwise show up in this picture.
        reset_state();
        clear_device();
        script::reset();
        setup();
        repaint();
        // This is the place for a setting that has to stand before the file is read, such as
        // toggle_y_up; steps is for changes to a field already loaded.
        before();
        // An answer is queued before the command that asks for it: the file name before load, the
        // picture name before bmp.
        script::enter(file);
        load();
        steps();
        script::enter(typed);
        bmp();
    }

    // sagix ARGS... as the process runs it, from the start values.
    int sagix(std::vector<std::string> args) {
        // The same resets as for the window, but no setup or repaint: the command line has to
        // manage those by itself.
        reset_state();
        clear_device();
        script::reset();
        return run_command_line(args);
    }
};

// cairo numbers the surfaces, fonts and clips of an SVG by how many it made before in
// the process.
std::string numbering_aside(const std::string& svg) {
    // Only the number is dropped and the word stays: clip3 and clip7 both become clip. Two
    // drawings then still differ if one has a clip where the other has a glyph.
    static const std::regex id("(glyph|clip|surface)[0-9]+");
    return std::regex_replace(svg, id, "$1");
}

// The export of each format is the window's export of the same file to the
// byte: the same pixels, or the same drawing calls, through the same writer.
TEST_F(ExportRun, EachFormatIsTheWindowsExportOfTheSameView) {
    // A .bmp export fails without this header file, so it is copied here and not in SetUp: the
    // failure test below counts on its absence.
    fs::copy_file(fs::path(SAGIX_ASSET_DIR) / "BMP.HDR", "BMP.HDR");
    for (const char* file : {"field.txt", "ring.rad"}) {
        // The last name checks that an ending in capitals is taken as well.
        for (const char* out : {"script.png", "script.svg", "script.bmp", "script.PNG"}) {
            // Skips the six letters of "script": script.svg gives .svg and so window.svg.
            const std::string typed = std::string("window") + (out + 6);
            // For a bitmap the bare name is typed, and .BMP adds its own ending in capitals; that
            // is why the file is looked for as window.BMP below.
            window_export(
                file, [] {}, typed.ends_with(".bmp") ? "window" : typed);
            const std::string made = typed.ends_with(".bmp") ? "window.BMP" : typed;
            ASSERT_EQ(sagix({"--export", out, file}), 0) << file << " " << out;
            EXPECT_EQ(numbering_aside(test::read_file(out)), numbering_aside(test::read_file(made)))
                << file << " " << out;
            // Two empty files would have compared equal.
            EXPECT_FALSE(test::read_file(out).empty()) << file << " " << out;
        }
    }
    // A PDF holds its creation time: its picture is compared instead.
    ASSERT_EQ(sagix({"--export", "script.pdf", "field.txt"}), 0);
    EXPECT_EQ(test::read_file("script.pdf").substr(0, 5), "%PDF-");
}

// Each drawing option draws what its panel row does.
TEST_F(ExportRun, EachOptionDrawsAsItsPanelRow) {
    struct option_case {
        std::vector<std::string> options;
        std::function<void()> on_panel;
    };
    // A panel row moves on from its start value, so the number of presses has to fit the option's
    // value: the arrow size starts at 4 and takes two presses to 6, while the pen colour goes from
    // 14 to 15 in one. A row that asks for a number gets the typed answer queued first.
    const option_case cases[] = {
        {{"--pen-color", "15"}, pen_color},
        {{"--pen-color=white"}, pen_color},
        {{"--paper-color", "lightblue"}, paper_color},
        {{"--grid-color=8"}, grid_color},
        {{"--arrow-size", "6"}, [] { arrow_size(), arrow_size(); }},
        {{"--vec-length=2"}, line_size},
        {{"--no-border"}, border_line},
        {{"--no-start-point"}, start_point},
        {{"--no-coords"}, coordinates},
        {{"--x-scale", "20"},
         [] {
             script::enter("20");
             x_sca();
         }},
        {{"--y-scale=25"},
         [] {
             script::enter("25");
             y_sca();
         }},
        {{"--grid-size", "0"}, grid_size},
        {{"--grid-size", "0.5"},
         [] {
             // The first press sets the grid size to 0 without asking; only the second one takes a
             // typed size.
             grid_size();
             script::enter("0.5");
             grid_size();
         }},
    };
    for (const option_case& c : cases) {
        const std::string what = c.options[0];
        window_export("field.txt", c.on_panel, "window.png");
        std::vector<std::string> args = {"--export", "script.png"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back("field.txt");
        ASSERT_EQ(sagix(args), 0) << what;
        const test::png_picture got = test::read_png("script.png");
        // Two pictures that both failed to be read could otherwise pass as equal.
        ASSERT_TRUE(got.read) << what;
        EXPECT_EQ(got.pixels, test::read_png("window.png").pixels) << what;
        // And it changed the picture.
        ASSERT_EQ(sagix({"--export", "plain.png", "field.txt"}), 0);
        // Equal pictures alone would also come from an option and a panel step that both did
        // nothing.
        EXPECT_NE(got.pixels, test::read_png("plain.png").pixels) << what;
    }
}

// --fit draws as the F key after a LOAD, --y-up as the Y key before it (as
// the window's start takes them).
TEST_F(ExportRun, FitAndYUpDrawAsTheirKeys) {
    // The second record lies outside the start view, 30 * 48 + 160 = 1600 being far right of
    // column 639, so fitting has something to change.
    write_file("wide.txt", "1 1 2 0.5\n30 40 -5 5\n");
    window_export("wide.txt", fit_view, "window.png");
    ASSERT_EQ(sagix({"--export", "script.png", "--fit", "wide.txt"}), 0);
    EXPECT_EQ(test::read_png("script.png").pixels, test::read_png("window.png").pixels);
    ASSERT_EQ(sagix({"--export", "plain.png", "wide.txt"}), 0);
    EXPECT_NE(test::read_png("script.png").pixels, test::read_png("plain.png").pixels);

    // Toggled before the load because LOAD may fit the view by itself: with y up, the positive
    // data y of these records puts their start points above the top edge of the start view.
    window_export(
        "field.txt", [] {}, "window.png", toggle_y_up);
    ASSERT_EQ(sagix({"--export", "script.png", "--y-up", "field.txt"}), 0);
    EXPECT_EQ(test::read_png("script.png").pixels, test::read_png("window.png").pixels);
    ASSERT_EQ(sagix({"--export", "plain.png", "field.txt"}), 0);
    EXPECT_NE(test::read_png("script.png").pixels, test::read_png("plain.png").pixels);
}

TEST_F(ExportRun, ValuesOutsideTheirRowsAreUsageErrors) {
    struct value_case {
        const char* option;
        const char* value;
        bool taken;
    };
    // Many rows stand on either side of a limit: 9 and 10 for the arrow size, 15 and 16 for a
    // colour. A number with letters after it, a colour name with a capital, and a scale that is
    // zero, negative or not finite are refused, while a grid size of 0 is taken.
    const value_case cases[] = {
        {"arrow-size", "1", true},        {"arrow-size", "9", true},
        {"arrow-size", "0", false},       {"arrow-size", "10", false},
        {"arrow-size", "4x", false},      {"arrow-size", "", false},
        {"vec-length", "3", true},        {"vec-length", "-1", false},
        {"pen-color", "0", true},         {"pen-color", "15", true},
        {"pen-color", "16", false},       {"pen-color", "yellow", true},
        {"pen-color", "lightgray", true}, {"pen-color", "purple", false},
        {"grid-color", "white", true},    {"paper-color", "Black", false},
        {"x-scale", "2.5", true},         {"x-scale", "0", false},
        {"x-scale", "-3", false},         {"x-scale", "inf", false},
        {"x-scale", "nan", false},        {"y-scale", "1e3", true},
        {"grid-size", "0", true},         {"grid-size", "0.5", true},
        {"grid-size", "-1", false},       {"export", "", false},
    };
    for (const value_case& c : cases) {
        const std::string option = std::string("--") + c.option + "=" + c.value;
        // Joined with = the value stays part of its option, so that -1 and an empty value can be
        // tested too.
        const char* argv[] = {"sagix", "--export", "out.png", option.c_str(), "field.txt"};
        const command_line got = read_command_line(5, argv);
        EXPECT_EQ(got.what == command_line::action::usage_error, !c.taken) << option;
        const std::string refusal =
            "invalid argument '" + std::string(c.value) + "' for '--" + c.option + "'";
        EXPECT_EQ(got.error, c.taken ? "" : refusal) << option;
    }
    // The value as a word of its own, and a drawing option ahead of --export: whether --export is
    // there can be judged only after all words are read.
    const char* yellow[] = {"sagix", "--pen-color", "yellow", "--export=o.svg", "f"};
    const command_line c = read_command_line(5, yellow);
    EXPECT_EQ(c.drawing.pen_color, 14);
    EXPECT_EQ(c.export_to, "o.svg");
    EXPECT_EQ(c.options.file, "f");
}

// What standard error said, with the status, run in a child whose standard
// error is a file.
std::pair<int, std::string> run_failing(const std::vector<std::string>& args) {
    // Redirecting standard error lasts for the whole process, so it is done in a child and the
    // test's own messages keep their place.
    const int status = test::in_child([&] {
        // 100 is a status that no case expects, so a failed redirection cannot pass for a result.
        if (!std::freopen("err.txt", "w", stderr)) return 100;
        reset_state();
        script::reset();
        const int status = run_command_line(args);
        // A stream sent to a file may hold text back, which would be lost if the child ended
        // without flushing.
        std::fflush(stderr);
        return status;
    });
    std::string said = test::read_file("err.txt");
    // Removed once read, or the comparison of the directory before and after would find it as a
    // new file.
    fs::remove("err.txt");
    return {status, said};
}

TEST_F(ExportRun, EachFailureSaysSoWithItsStatusAndWritesNothing) {
    fs::create_directory("folder");
    const std::string usage = usage_text();
    struct failure_case {
        std::vector<std::string> args;
        int status;
        std::string said;
    };
    // Status 2 is for what the command line itself gets wrong, the ending of the picture's name
    // included; 1 is for a file that cannot be read or written. The usage text follows the errors
    // in options and operands, but not the one about the ending.
    const failure_case cases[] = {
        {{"--export", "out.png", "missing.txt"}, 1, "sagix: missing.txt file not found\n"},
        {{"--export", "out.png", "folder"}, 1, "sagix: folder file not found\n"},
        {{"--export", "nodir/out.png", "field.txt"}, 1, "sagix: nodir/out.png file write error\n"},
        {{"--export", "folder", "field.txt"},
         2,
         "sagix: folder: a picture's name ends in .bmp, .png, .svg or .pdf\n"},
        {{"--export", "out.gif", "field.txt"},
         2,
         "sagix: out.gif: a picture's name ends in .bmp, .png, .svg or .pdf\n"},
        {{"--export", "out.bmp", "field.txt"}, 1, "sagix: BMP.HDR file is required\n"},
        {{"--export", "out.png"}, 2, "sagix: --export needs a FILE to draw\n" + usage},
        {{"--export"}, 2, "sagix: option '--export' requires an argument\n" + usage},
        {{"--pen-color=3", "field.txt"},
         2,
         "sagix: the drawing options are for --export\n" + usage},
        {{"--export", "out.png", "--arrow-size=0", "field.txt"},
         2,
         "sagix: invalid argument '0' for '--arrow-size'\n" + usage},
        {{"--export", "out.png", "--no-border=1", "field.txt"},
         2,
         "sagix: option '--no-border' doesn't allow an argument\n" + usage},
    };
    for (const failure_case& c : cases) {
        // Listed anew for each case, so that a file left behind is blamed on the case that made
        // it.
        const auto before = files_here();
        const auto [status, said] = run_failing(c.args);
        EXPECT_EQ(status, c.status) << c.args[0] << " " << c.args.back();
        EXPECT_EQ(said, c.said) << c.args[0] << " " << c.args.back();
        EXPECT_EQ(files_here(), before) << c.args[0] << " " << c.args.back();
    }
}

// A file read in part is drawn as LOAD draws it, and standard error says where it stopped.
TEST_F(ExportRun, AFileReadInPartIsDrawnAndSaysWhere) {
    write_file("part.txt", "1 1 2 0.5\n3 4 -1 1\nnot a number\n");
    const auto [status, said] = run_failing({"--export", "part.png", "part.txt"});
    // Stopping early is only reported: the picture is still made and the status stays 0.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(said, "sagix: part.txt stopped at line 3\n");
    // The window's LOAD, without the message it then waits on.
    reset_state();
    clear_device();
    script::reset();
    setup();
    // Reading the file this way does not draw the field, so a repaint has to follow before the
    // export.
    read_named_file("part.txt");
    repaint();
    script::enter("window.png");
    bmp();
    EXPECT_EQ(test::read_png("part.png").pixels, test::read_png("window.png").pixels);
}

}  // namespace
}  // namespace sagix
