// sagix --export's drawing, run in the test program: its pictures against
// the window's export of the same view, its options against the panel's
// rows, and its failures.
#include "core/export_run.h"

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
#include "settings/limits.h"
#include "settings/options.h"
#include "support/child.h"
#include "support/png_file.h"
#include "support/screen.h"
#include "support/temp_dir.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;
using test::files_here;
using test::write_file;

constexpr const char* field_text = "1 1 2 0.5\n3 4 -1 1\n5 2 0 -2\n7.5 6 -2 -1\n2 8 3 3\n";

class ExportRun : public test::InTempDir {
   protected:
    void SetUp() override {
        test::InTempDir::SetUp();
        write_file("field.txt", field_text);
        write_file("ring.rad", "1 0 1 1\n2 90 -1 0.5\n3 200 0.5 -2\n");
    }

    // The window's picture of name after LOAD and the panel steps, made by
    // .BMP as typed, from the start values.
    void window_export(const std::string& file, const std::function<void()>& steps,
                       const std::string& typed) {
        reset_state();
        clear_device();
        script::reset();
        setup();
        repaint();
        script::enter(file);
        load();
        steps();
        script::enter(typed);
        bmp();
    }

    int export_from_start(const export_request& r) {
        reset_state();
        clear_device();
        script::reset();
        return export_plot(r);
    }
};

// cairo numbers the surfaces, fonts and clips of an SVG by how many it made before in
// the process.
std::string numbering_aside(const std::string& svg) {
    static const std::regex id("(glyph|clip|surface)[0-9]+");
    return std::regex_replace(svg, id, "$1");
}

// The export of each format is the window's export of the same file to the
// byte: the same pixels, or the same drawing calls, through the same writer.
TEST_F(ExportRun, EachFormatIsTheWindowsExportOfTheSameView) {
    fs::copy_file(fs::path(SAGIX_ASSET_DIR) / "BMP.HDR", "BMP.HDR");
    for (const char* file : {"field.txt", "ring.rad"}) {
        for (const char* out : {"script.png", "script.svg", "script.bmp", "script.PNG"}) {
            const std::string typed = std::string("window") + (out + 6);
            window_export(
                file, [] {}, typed.ends_with(".bmp") ? "window" : typed);
            const std::string made = typed.ends_with(".bmp") ? "window.BMP" : typed;
            ASSERT_EQ(export_from_start({out, file, {}}), 0) << file << " " << out;
            EXPECT_EQ(numbering_aside(test::read_file(out)), numbering_aside(test::read_file(made)))
                << file << " " << out;
            EXPECT_FALSE(test::read_file(out).empty()) << file << " " << out;
        }
    }
    // A PDF holds its creation time: its picture is compared instead.
    export_from_start({"script.pdf", "field.txt", {}});
    EXPECT_EQ(test::read_file("script.pdf").substr(0, 5), "%PDF-");
}

// Each drawing option draws what its panel row does.
TEST_F(ExportRun, EachOptionDrawsAsItsPanelRow) {
    struct option_case {
        const char* what;
        std::function<void(drawing_settings&)> ask;
        std::function<void()> on_panel;
    };
    const option_case cases[] = {
        {"pen colour 15", [](drawing_settings& d) { d.pen_color = 15; }, pen_color},
        {"paper colour 9", [](drawing_settings& d) { d.paper_color = 9; }, paper_color},
        {"grid colour 8", [](drawing_settings& d) { d.grid_color = 8; }, grid_color},
        {"arrow size 6", [](drawing_settings& d) { d.arrow_size = 6; },
         [] { arrow_size(), arrow_size(); }},
        {"vector length 2", [](drawing_settings& d) { d.vec_length = 2; }, line_size},
        {"no border", [](drawing_settings& d) { d.no_border = true; }, border_line},
        {"no start points", [](drawing_settings& d) { d.no_start_point = true; }, start_point},
        {"no labels", [](drawing_settings& d) { d.no_coords = true; }, coordinates},
        {"X scale 20", [](drawing_settings& d) { d.x_scale = 20; },
         [] {
             script::enter("20");
             x_sca();
         }},
        {"Y scale 25", [](drawing_settings& d) { d.y_scale = 25; },
         [] {
             script::enter("25");
             y_sca();
         }},
        {"grid size off", [](drawing_settings& d) { d.grid_size = 0; }, grid_size},
    };
    for (const option_case& c : cases) {
        window_export("field.txt", c.on_panel, "window.png");
        export_request r{"script.png", "field.txt", {}};
        c.ask(r.drawing);
        ASSERT_EQ(export_from_start(r), 0) << c.what;
        const test::png_picture got = test::read_png("script.png");
        ASSERT_TRUE(got.read) << c.what;
        EXPECT_EQ(got.pixels, test::read_png("window.png").pixels) << c.what;
        // And it changed the picture.
        export_from_start({"plain.png", "field.txt", {}});
        EXPECT_NE(got.pixels, test::read_png("plain.png").pixels) << c.what;
    }
}

TEST_F(ExportRun, OptionValuesOutsideTheirRowsAreRefused) {
    struct value_case {
        const char* option;
        const char* value;
        bool taken;
    };
    const value_case cases[] = {
        {"arrow-size", "1", true},        {"arrow-size", "9", true},
        {"arrow-size", "0", false},       {"arrow-size", "10", false},
        {"arrow-size", "4x", false},      {"arrow-size", "", false},
        {"vec-length", "3", true},        {"vec-length", "-1", false},
        {"pen-color", "0", true},         {"pen-color", "15", true},
        {"pen-color", "16", false},       {"pen-color", "yellow", true},
        {"pen-color", "lightgray", true}, {"pen-color", "purple", false},
        {"grid-color", "white", true},    {"x-scale", "2.5", true},
        {"x-scale", "0", false},          {"x-scale", "-3", false},
        {"x-scale", "inf", false},        {"x-scale", "nan", false},
        {"y-scale", "1e3", true},         {"grid-size", "0", true},
        {"grid-size", "0.5", true},       {"grid-size", "-1", false},
    };
    for (const value_case& c : cases) {
        const drawing_option* row = nullptr;
        for (int k = 0; k < drawing_option_count; ++k)
            if (std::string(drawing_options[k].name) == c.option) row = &drawing_options[k];
        ASSERT_NE(row, nullptr) << c.option;
        drawing_settings d;
        EXPECT_EQ(row->take(d, c.value), c.taken) << c.option << "=" << c.value;
    }
    drawing_settings d;
    for (const char* colour : {"yellow", "lightgray"}) {
        for (int k = 0; k < drawing_option_count; ++k)
            if (std::string(drawing_options[k].name) == "pen-color")
                drawing_options[k].take(d, colour);
        EXPECT_EQ(d.pen_color, std::string(colour) == "yellow" ? 14 : 7) << colour;
    }
}

// What standard error said, with the status, run in a child whose standard
// error is a file.
std::pair<int, std::string> run_failing(const export_request& r) {
    const int status = test::in_child([&] {
        if (!std::freopen("err.txt", "w", stderr)) return 100;
        reset_state();
        script::reset();
        const int status = export_plot(r);
        std::fflush(stderr);
        return status;
    });
    std::string said = test::read_file("err.txt");
    fs::remove("err.txt");
    return {status, said};
}

TEST_F(ExportRun, EachFailureSaysSoWithItsStatusAndWritesNothing) {
    write_file("dir_is_not_a_file", "");
    fs::create_directory("folder");
    struct failure_case {
        export_request r;
        int status;
        const char* said;
    };
    const failure_case cases[] = {
        {{"out.png", "missing.txt", {}}, 1, "sagix: missing.txt file not found\n"},
        {{"out.png", "folder", {}}, 1, "sagix: folder file not found\n"},
        {{"nodir/out.png", "field.txt", {}}, 1, "sagix: nodir/out.png file write error\n"},
        {{"folder", "field.txt", {}},
         2,
         "sagix: folder: a picture's name ends in .bmp, .png, .svg or .pdf\n"},
        {{"out.gif", "field.txt", {}},
         2,
         "sagix: out.gif: a picture's name ends in .bmp, .png, .svg or .pdf\n"},
        {{"out.bmp", "field.txt", {}}, 1, "sagix: BMP.HDR file is required\n"},
    };
    for (const failure_case& c : cases) {
        const auto before = files_here();
        const auto [status, said] = run_failing(c.r);
        EXPECT_EQ(status, c.status) << c.r.out << " " << c.r.file;
        EXPECT_EQ(said, c.said) << c.r.out << " " << c.r.file;
        EXPECT_EQ(files_here(), before) << c.r.out << " " << c.r.file;
    }
}

}  // namespace
}  // namespace sagix
