/*
 * Exports the plot area through bmp() and checks the bytes written, the screen left behind and the
 * failure panels. Input is scripted, so the name and any click must be queued before bmp() runs.
 * With a click queued, bmp() can close a failure panel and return. With the name alone it runs out
 * of input at the panel and leaves by script_end, so the panel is still on the screen to be
 * compared. Files are made and listed in the current directory, which the fixture supplies.
 */
#include "export/bmp.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program.h"
#include "support/child.h"
#include "support/failure_panel.h"
#include "support/screen.h"
#include "support/temp_dir.h"
#include "ui/request.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;
using bytes = std::vector<unsigned char>;

// 118 header bytes plus 480 x 480 pixels at two to a byte: 118 + 115200 = 115318.
constexpr std::size_t file_size = 115318;

constexpr test::rect panel = test::request_panel;
using test::failure_panel;

// Each test runs in its own empty directory, with the generated template
// copied in unless it removes it.
class Bmp : public test::InTempDir {
   protected:
    void SetUp() override {
        // The base class goes first: the copy below has a relative target and must land in the
        // test's own directory.
        test::InTempDir::SetUp();
        fs::copy_file(fs::path(SAGIX_ASSET_DIR) / "BMP.HDR", "BMP.HDR");
    }

    // .BMP with the name typed in; a click is queued for a failure panel.
    void export_as(const std::string& name) {
        script::enter(name);
        script::click(0, 470);
        bmp();
    }
};

using test::files_here;
using test::write_file;

void fill_plot(int colour) {
    // Columns 160 to 639 and rows 0 to 479, both ends included, make the 480 x 480 pixels that are
    // exported.
    setfillstyle(1, colour);
    bar(160, 0, 639, 479);
}

TEST_F(Bmp, FullExportIsAlways115318BytesBehindTheTemplateHeader) {
    const bytes header = test::read_bytes("BMP.HDR");
    ASSERT_EQ(header.size(), 118u);
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one list.
    const auto pictures = {+[] {}, +[] { fill_plot(15); },
                           +[] {
                               for (int py = 0; py < 480; ++py)
                                   for (int px = 160; px < 640; ++px)
                                       putpixel(px, py, px * 7 + py * 3);
                           }};
    for (const auto& draw : pictures) {
        clear_device();
        draw();
        export_as("PICTURE");
        const bytes out = test::read_bytes("PICTURE.BMP");
        // Must stop the test on a wrong size, because std::equal below reads 118 bytes of out
        // without checking its end.
        ASSERT_EQ(out.size(), file_size);
        EXPECT_TRUE(std::equal(header.begin(), header.end(), out.begin()));
    }
}

TEST_F(Bmp, AllColourEightGivesEveryPixelByte0x88) {
    fill_plot(8);
    export_as("GREY");
    const bytes out = test::read_bytes("GREY.BMP");
    ASSERT_EQ(out.size(), file_size);
    // Colour 8 in both halves of a byte gives 0x88, and 230400 pixels fill 115200 bytes.
    EXPECT_EQ(std::count(out.begin() + 118, out.end(), 0x88), 115200);
}

// The bottom line comes first, the left pixel of a pair in the high half.
TEST_F(Bmp, OnePixelLandsInItsByteAndHalf) {
    struct pixel_case {
        int x, y;
        std::size_t offset;
        unsigned char value;
    };
    // The offset is 118 + (479 - y) * 240 + (x - 160) / 2, and an even x takes the high half. For
    // (162, 478) that is 118 + 240 + 1 = 359 with 0xE0; for (639, 0) it is 118 + 114960 + 239 =
    // 115317, the last byte.
    const pixel_case cases[] = {
        {160, 479, 118, 0xE0},
        {161, 479, 118, 0x0E},
        {639, 479, 118 + 239, 0x0E},
        {162, 478, 118 + 240 + 1, 0xE0},
        {160, 240, 118 + 239 * 240, 0xE0},
        {160, 239, 118 + 240 * 240, 0xE0},
        {639, 0, file_size - 1, 0x0E},
    };
    for (const pixel_case& c : cases) {
        // A pixel left from the case before would be a second non-zero byte and break the count
        // below.
        clear_device();
        putpixel(c.x, c.y, 14);
        export_as("ONE");
        const bytes out = test::read_bytes("ONE.BMP");
        ASSERT_EQ(out.size(), file_size);
        EXPECT_EQ(out[c.offset], c.value) << c.x << "," << c.y;
        // One byte fewer than 115200 is zero, so the pixel has touched no byte but its own.
        EXPECT_EQ(std::count(out.begin() + 118, out.end(), 0), 115199) << c.x << "," << c.y;
    }
}

TEST_F(Bmp, OutputIsTheTypedNameWithBmpAppended) {
    // The second case shows that a typed .BMP ending is not recognised: the ending is added again.
    const std::pair<const char*, const char*> cases[] = {{"PICTURE", "PICTURE.BMP"},
                                                         {"PICTURE.BMP", "PICTURE.BMP.BMP"}};
    for (const auto& [typed, made] : cases) {
        export_as(typed);
        EXPECT_EQ(test::read_bytes(made).size(), file_size) << typed;
        EXPECT_THAT(files_here(), testing::UnorderedElementsAre("BMP.HDR", made)) << typed;
        // The next pass expects only its own picture beside the template.
        fs::remove(made);
    }
}

TEST_F(Bmp, TemplateBytesAreCopiedAndAShortOneFilledWith0xFF) {
    struct template_case {
        std::size_t length;
        std::size_t copied;
    };
    // 200 bytes are cut to the first 118, 50 are followed by 68 bytes of 0xFF, and an empty
    // template gives 118 of them. An empty file thus still counts as a template, unlike an absent
    // one.
    for (const template_case& c : {template_case{200, 118}, {118, 118}, {50, 50}, {0, 0}}) {
        bytes tmpl(c.length);
        // The values fall by 3 and wrap: 255, 252, down to 0 at k = 85, then 253. Within the
        // header only byte 0 is 0xFF, so copied bytes are not mistaken for filling.
        for (std::size_t k = 0; k < c.length; ++k)
            tmpl[k] = static_cast<unsigned char>(255 - k * 3);
        write_file("BMP.HDR", tmpl);
        export_as("T");
        const bytes out = test::read_bytes("T.BMP");
        ASSERT_EQ(out.size(), file_size) << c.length;
        EXPECT_TRUE(std::equal(tmpl.begin(), tmpl.begin() + c.copied, out.begin())) << c.length;
        EXPECT_EQ(std::count(out.begin() + c.copied, out.begin() + 118, 0xFF), 118 - c.copied)
            << c.length;
    }
}

TEST_F(Bmp, WithoutTemplateNothingIsWrittenAndTheScreenStays) {
    fs::remove("BMP.HDR");
    setup();
    // The fill and the lone pixel are drawn straight onto the screen, so the comparison below asks
    // for these very pixels back, not just for a plot drawn afresh.
    fill_plot(3);
    putpixel(300, 240, 12);
    const test::pixels before = test::grab();
    export_as("PICTURE");
    EXPECT_TRUE(test::same_pixels(test::grab(), before));
    EXPECT_TRUE(files_here().empty());
    EXPECT_EQ(script::samples_left(), 1);  // the press closed the message

    // The message, seen while the panel waits for its click.
    script::enter("PICTURE");
    EXPECT_THROW(bmp(), script::script_end);
    const test::pixels shown = test::grab(panel);
    EXPECT_TRUE(test::same_pixels(shown, failure_panel(" BMP.HDR file is required"), panel));
}

// A template that is not a regular file is as good as none; a FIFO would
// otherwise hold the window until someone writes into it.
TEST_F(Bmp, ATemplateThatIsNotAFileCountsAsMissing) {
    for (const bool fifo : {false, true}) {
        // Also clears the empty directory that the first pass left at this name.
        fs::remove("BMP.HDR");
        if (fifo)
            ASSERT_EQ(mkfifo("BMP.HDR", 0600), 0);
        else
            fs::create_directory("BMP.HDR");
        // The child reports by its result: 11 for a changed screen, 12 for a wrong file list, 13
        // if bmp() returned although no click was queued, 14 for a wrong panel.
        EXPECT_EQ(test::in_child([this] {
                      // If opening the FIFO blocks, the signal ends the child after ten seconds
                      // and the test fails instead of hanging.
                      alarm(10);
                      setup();
                      fill_plot(3);
                      const test::pixels before = test::grab();
                      export_as("PICTURE");
                      if (!test::same_pixels(test::grab(), before)) return 11;
                      if (files_here() != std::vector<std::string>{"BMP.HDR"}) return 12;
                      script::enter("PICTURE");
                      try {
                          bmp();
                      } catch (const script::script_end&) {
                          const test::pixels shown = test::grab(panel);
                          return test::same_pixels(
                                     shown, failure_panel(" BMP.HDR file is required"), panel)
                                     ? 0
                                     : 14;
                      }
                      return 13;
                  }),
                  0)
            << (fifo ? "FIFO" : "directory");
    }
}

// A template whose reading fails (here a link to /proc/self/mem, whose start
// no page backs) is as good as none, not a header of 0xFF bytes.
TEST_F(Bmp, ATemplateThatCannotBeReadCountsAsMissing) {
    std::FILE* probe = std::fopen("/proc/self/mem", "r");
    // fgetc gives EOF at a plain end of file too; ferror tells a failed read from an empty file.
    const bool fails = probe && std::fgetc(probe) == EOF && std::ferror(probe);
    if (probe) std::fclose(probe);
    if (!fails) GTEST_SKIP() << "/proc/self/mem reads without an error here";
    fs::remove("BMP.HDR");
    // Seen through the link this is a regular file, so it gets past a test of the file type and
    // fails only when read.
    fs::create_symlink("/proc/self/mem", "BMP.HDR");
    setup();
    fill_plot(3);
    const test::pixels before = test::grab();
    export_as("PICTURE");
    EXPECT_TRUE(test::same_pixels(test::grab(), before));
    EXPECT_EQ(files_here(), std::vector<std::string>{"BMP.HDR"});
    EXPECT_EQ(script::samples_left(), 1);  // the press closed the message
    EXPECT_EQ(fp, nullptr);
    script::enter("PICTURE");
    EXPECT_THROW(bmp(), script::script_end);
    const test::pixels shown = test::grab(panel);
    EXPECT_TRUE(test::same_pixels(shown, failure_panel(" BMP.HDR file is required"), panel));
}

TEST_F(Bmp, ReplacedImageKeepsItsOwnerGroupAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    write_file("PICTURE.BMP", "old");
    // Owner and group differ from each other, so swapping them would show; the mode set next is
    // one a newly created file is unlikely to get.
    ASSERT_EQ(chown("PICTURE.BMP", 12345, 23456), 0);
    ASSERT_EQ(chmod("PICTURE.BMP", 0604), 0);
    setup();
    export_as("PICTURE");
    struct stat st {};
    ASSERT_EQ(stat("PICTURE.BMP", &st), 0);
    // The old content was three bytes, so this size proves that the image was really replaced.
    EXPECT_EQ(st.st_size, static_cast<off_t>(file_size));
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
}

TEST_F(Bmp, UnwritableOutputShowsTheErrorAndLeavesNoFile) {
    setup();
    fill_plot(5);
    // The template is present and nodir is not, so the failure can only come from the output side.
    script::enter("nodir/PIC");
    EXPECT_THROW(bmp(), script::script_end);
    const test::pixels shown = test::grab(panel);
    EXPECT_TRUE(test::same_pixels(shown, failure_panel("nodir/PIC.BMP file write error"), panel));

    export_as("nodir/PIC");
    EXPECT_EQ(files_here(), std::vector<std::string>{"BMP.HDR"});
    EXPECT_EQ(script::samples_left(), 1);  // the press closed the message
}

// A link another user planted at the picture's name, in a directory others
// may write, is not followed: the file it points at stays, and the error is
// shown.
TEST_F(Bmp, APlantedLinkAtThePictureNameIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
    fs::create_directory("shared");
    write_file("mine.txt", "mine\n");
    // The target is resolved from the link's own directory, so it names the mine.txt written just
    // above.
    fs::create_symlink("../mine.txt", "shared/PIC.BMP");
    // lchown changes the link itself; chown would follow it and give mine.txt away instead.
    ASSERT_EQ(lchown("shared/PIC.BMP", 12345, 12345), 0);
    // Set explicitly because the mode from create_directory depends on the umask, which usually
    // removes the group's write permission.
    ASSERT_EQ(chmod("shared", 0775), 0);
    setup();
    script::enter("shared/PIC");
    EXPECT_THROW(bmp(), script::script_end);
    const test::pixels shown = test::grab(panel);
    EXPECT_TRUE(test::same_pixels(shown, failure_panel("shared/PIC.BMP file write error"), panel));
    EXPECT_EQ(test::read_file("mine.txt"), "mine\n");
    // The link must not have been replaced by a picture either.
    EXPECT_TRUE(fs::is_symlink("shared/PIC.BMP"));
}

// A name that fills the field makes a message wider than the panel; it then
// names the file as typed, and nothing is drawn beside the panel.
TEST_F(Bmp, LongNameInTheWriteErrorStaysInsideThePanel) {
    const std::string typed = "nodir/" + std::string(30, 'x');
    setup();
    const test::pixels before = test::grab();
    script::enter(typed);
    EXPECT_THROW(bmp(), script::script_end);
    // Checks a strip ten pixels wide beside the panel; the assertion stops at the first changed
    // pixel rather than reporting up to 810.
    for (int py = 200; py <= 280; ++py)
        for (int px = 90; px < 100; ++px)
            ASSERT_EQ(getpixel(px, py), before[py * screen_w + px]) << px << "," << py;
    const test::pixels shown = test::grab(panel);
    // 36 typed characters and 21 more make 57. The panel shows "..." and the last 50, which drops
    // "nodir/" and one x.
    const std::string full = typed + ".BMP file write error";
    EXPECT_TRUE(test::same_pixels(
        shown, failure_panel(("..." + full.substr(full.size() - 50)).c_str()), panel));
}

TEST_F(Bmp, RealReaderGetsBackThePlotAreaColours) {
    // Neighbouring pixels mostly differ, as with 6 at (160, 0) and 7 at (161, 0), so swapped
    // halves or shifted rows would be noticed.
    for (int py = 0; py < 480; ++py)
        for (int px = 160; px < 640; ++px) putpixel(px, py, (px / 7 + py / 5 + px * py) % 16);
    const test::pixels before = test::grab();
    export_as("REAL");

    SDL_Surface* img = SDL_LoadBMP("REAL.BMP");
    ASSERT_NE(img, nullptr) << SDL_GetError();
    ASSERT_EQ(img->w, 480);
    ASSERT_EQ(img->h, 480);
    ASSERT_NE(img->format->palette, nullptr);
    ASSERT_GE(img->format->palette->ncolors, 16);
    for (int k = 0; k < 16; ++k) {
        const SDL_Color c = img->format->palette->colors[k];
        EXPECT_EQ(std::uint32_t(c.r << 16 | c.g << 8 | c.b), palette[k]) << k;
    }
    // SDL widens 4-bit pixels to a byte each, so the loop below can read row[px] as a colour
    // number.
    ASSERT_EQ(img->format->BytesPerPixel, 1);
    int wrong = 0;
    for (int py = 0; py < 480; ++py) {
        // Rows are stepped by pitch, which may be larger than the width; SDL hands them over top
        // line first.
        const auto* row = static_cast<const unsigned char*>(img->pixels) + py * img->pitch;
        // before covers the whole screen, so picture column 0 is its column 160. Mismatches are
        // counted to give one failure, not thousands.
        for (int px = 0; px < 480; ++px) wrong += row[px] != before[py * screen_w + 160 + px];
    }
    EXPECT_EQ(wrong, 0);
    SDL_FreeSurface(img);
}

TEST_F(Bmp, GeneratedTemplateMakesAValidBmpOfThePlotSize) {
    // The template is tried on its own here, with made-up pixel data and no call to bmp().
    bytes data = test::read_bytes("BMP.HDR");
    ASSERT_EQ(data.size(), 118u);
    // 251 is no divisor of the 240 bytes in a row, so rows start differently. The last one starts
    // at k = 114960 with the value 2; read upside down, the picture would have 2 in bottom[1]
    // instead of 0.
    for (int k = 0; k < 115200; ++k) data.push_back(static_cast<unsigned char>(k % 251));
    write_file("whole.bmp", data);
    SDL_Surface* img = SDL_LoadBMP("whole.bmp");
    ASSERT_NE(img, nullptr) << SDL_GetError();
    EXPECT_EQ(img->w, 480);
    EXPECT_EQ(img->h, 480);
    ASSERT_NE(img->format->palette, nullptr);
    for (int k = 0; k < 16; ++k) {
        const SDL_Color c = img->format->palette->colors[k];
        EXPECT_EQ(std::uint32_t(c.r << 16 | c.g << 8 | c.b), palette[k]) << k;
    }
    // The first stored byte is the bottom line's first two pixels.
    const auto* bottom = static_cast<const unsigned char*>(img->pixels) + 479 * img->pitch;
    EXPECT_EQ(bottom[0], data[118] >> 4);
    EXPECT_EQ(bottom[1], data[118] & 15);
    SDL_FreeSurface(img);
}

}  // namespace
}  // namespace sagix
