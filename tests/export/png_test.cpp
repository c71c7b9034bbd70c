// .BMP with a name ending in ".png": the plot area as an indexed PNG, read
// back with libpng's reader and compared with the screen and with the BMP of
// the same view.
#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/program.h"
#include "export/bmp.h"
#include "plot/field.h"
#include "records/files.h"
#include "settings/options.h"
#include "support/child.h"
#include "support/failure_panel.h"
#include "support/png_file.h"
#include "support/screen.h"
#include "support/temp_dir.h"
#include "ui/request.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;
using test::files_here;
using test::write_file;

constexpr test::rect panel = test::request_panel;
using test::failure_panel;

// The standard VGA colours, written out here rather than taken from the device.
const std::vector<std::uint32_t> vga = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

class Png : public test::InTempDir {
   protected:
    void SetUp() override {
        test::InTempDir::SetUp();
        fs::copy_file(fs::path(SAGIX_ASSET_DIR) / "BMP.HDR", "BMP.HDR");
        setup();
        repaint();
    }

    // .BMP with the name typed in; a click is queued for a failure panel.
    void export_as(const std::string& name) {
        script::enter(name);
        script::click(0, 470);
        bmp();
    }
};

// The plot area's colour numbers in a 480 x 480 BMP, decoded by SDL.
test::pixels bmp_pixels(const char* name) {
    test::pixels out;
    SDL_Surface* img = SDL_LoadBMP(name);
    if (!img) return out;
    for (int py = 0; py < img->h; ++py) {
        const auto* row = static_cast<const std::uint8_t*>(img->pixels) + py * img->pitch;
        out.insert(out.end(), row, row + img->w);
    }
    SDL_FreeSurface(img);
    return out;
}

void load_field(const char* name, const char* text) {
    write_file(name, text);
    script::enter(name);
    load();
}

struct view_case {
    const char* what;
    std::function<void()> show;
};

const view_case views[] = {
    {"the start view", [] {}},
    {"a loaded field",
     [] { load_field("field.txt", "1 1 2 0.5\n3 4 -1 1\n5 2 0 -2\n7.5 6 -2 -1\n2 8 3 3\n"); }},
    {"RADIAL mode", [] { load_field("ring.rad", "1 0 1 1\n2 90 -1 0.5\n3 200 0.5 -2\n"); }},
    {"RADIAL mode with other colours",
     [] {
         load_field("ring.rad", "1 30 1 1\n2.5 120 -1 0.5\n");
         pen_color();
         paper_color();
         grid_color();
     }},
};

TEST_F(Png, DecodedPictureIsThePlotAreaAndTheBmpOfTheSameView) {
    for (const view_case& c : views) {
        c.show();
        const test::pixels before = test::grab(test::plot_area);
        export_as("PLOT.png");
        const test::png_picture got = test::read_png("PLOT.png");
        ASSERT_TRUE(got.read) << c.what;
        EXPECT_EQ(got.w, 480) << c.what;
        EXPECT_EQ(got.h, 480) << c.what;
        EXPECT_TRUE(test::same_pixels(got.pixels, before, test::plot_area)) << c.what;
        EXPECT_TRUE(test::shows(test::plot_area, before)) << c.what << ": not drawn again";

        export_as("PLOT");
        EXPECT_TRUE(test::same_pixels(bmp_pixels("PLOT.BMP"), got.pixels, test::plot_area))
            << c.what;
        EXPECT_THAT(files_here(), testing::IsSupersetOf({"PLOT.png", "PLOT.BMP"})) << c.what;
    }
}

TEST_F(Png, PictureIsFourBitIndexedInTheSixteenColours) {
    // Every colour on the plot, one column band each.
    for (int c = 0; c < 16; ++c) {
        setfillstyle(1, c);
        bar(160 + 30 * c, 0, 189 + 30 * c, 479);
    }
    export_as("BANDS.PNG");
    const test::png_picture got = test::read_png("BANDS.PNG");
    ASSERT_TRUE(got.read);
    // The header's bit depth and colour type: 4 bits a pixel, indexed.
    const std::vector<std::uint8_t> file = test::read_bytes("BANDS.PNG");
    ASSERT_GT(file.size(), 26u);
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");
    EXPECT_EQ(file[24], 4);
    EXPECT_EQ(file[25], 3);
    EXPECT_EQ(got.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(got.palette, vga);
    ASSERT_EQ(got.rgb.size(), 480u * 480u);
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(got.pixels[30 * c], c);
        EXPECT_EQ(got.rgb[479 * 480 + 30 * c + 29], vga[c]);
    }
}

// The ending is found in any case and the name kept exactly; every other
// name is a BMP with ".BMP" appended, and only a BMP needs BMP.HDR.
TEST_F(Png, NameEndingInPngInAnyCaseIsWrittenAsTyped) {
    struct name_case {
        const char* typed;
        const char* made;
        bool png;
    };
    const name_case cases[] = {
        {"PIC.PNG", "PIC.PNG", true},          {"pic.png", "pic.png", true},
        {"Pic.pNg", "Pic.pNg", true},          {"a.b.png", "a.b.png", true},
        {"PIC.PNG.X", "PIC.PNG.X.BMP", false}, {"PNG", "PNG.BMP", false},
        {"PICpng", "PICpng.BMP", false},       {"PIC.png ", "PIC.png .BMP", false},
    };
    for (const bool with_template : {true, false}) {
        if (!with_template) fs::remove("BMP.HDR");
        for (const name_case& c : cases) {
            export_as(c.typed);
            const bool made = c.png || with_template;
            EXPECT_EQ(fs::exists(c.made), made) << c.typed;
            if (made) {
                if (c.png)
                    EXPECT_TRUE(test::read_png(c.made).read) << c.typed;
                else
                    EXPECT_EQ(fs::file_size(c.made), 115318u) << c.typed;
            }
            fs::remove(c.made);
            EXPECT_THAT(files_here(), testing::IsSubsetOf({"BMP.HDR"})) << c.typed;
        }
    }
}

TEST_F(Png, UnwritableNameShowsTheErrorAndLeavesNoFile) {
    fs::remove("BMP.HDR");
    const test::pixels before = test::grab(test::plot_area);
    script::enter("nodir/PIC.png");
    EXPECT_THROW(bmp(), script::script_end);
    EXPECT_TRUE(test::shows(panel, failure_panel("nodir/PIC.png file write error")));

    setup();
    repaint();
    export_as("nodir/PIC.png");
    EXPECT_TRUE(files_here().empty());
    EXPECT_EQ(script::samples_left(), 1);  // the press closed the message
    EXPECT_TRUE(test::shows(test::plot_area, before));
}

// A write that fails part way (a file-size limit here) leaves the old file
// as it was and no temporary file beside it.
TEST_F(Png, FailedWriteLeavesTheOldFile) {
    write_file("PIC.PNG", "old picture");
    EXPECT_EQ(test::in_child([this] {
                  const rlimit small{100, 100};
                  if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 10;
                  script::enter("PIC.PNG");
                  try {
                      bmp();
                  } catch (const script::script_end&) {
                      return test::shows(panel, failure_panel("PIC.PNG file write error")) ? 0 : 11;
                  }
                  return 12;
              }),
              0);
    EXPECT_EQ(test::read_file("PIC.PNG"), "old picture");
    EXPECT_THAT(files_here(), testing::UnorderedElementsAre("BMP.HDR", "PIC.PNG"));
}

}  // namespace
}  // namespace sagix
