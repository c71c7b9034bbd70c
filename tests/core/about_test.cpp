#include "core/about.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "core/program.h"
#include "support/panel.h"
#include "support/screen.h"
#include "support/temp_dir.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;
using bytes = std::vector<unsigned char>;

constexpr std::size_t picture_size = 118 + 180 * 180;

// A picture whose every byte differs from its neighbours, behind a header
// that is not a BMP header at all.
bytes varied_picture() {
    bytes data(picture_size, 0x5A);
    for (std::size_t p = 118; p < picture_size; ++p)
        data[p] = static_cast<unsigned char>(p * 37 + p / 180 * 11);
    return data;
}

using test::write_file;

// Each test runs in its own empty directory.
class About : public test::InTempDir {
   protected:
    // The splash as it stands while it waits for its click.
    test::pixels shown_with(const bytes& file) {
        write_file("sagix.bmp", file);
        clear_device();
        reset_state();
        EXPECT_THROW(about(), script::script_end);
        return test::grab();
    }
};

// The pixel the picture file gives to screen (sx, sy), for rows 112 to 290.
int file_pixel(const bytes& file, int sx, int sy) {
    const std::size_t b = 118 + static_cast<std::size_t>(290 - sy) * 180 + (sx - 139) / 2;
    return (sx - 139) % 2 ? file[b] & 15 : file[b] >> 4;
}

TEST_F(About, ExactFileShowsItsBottomRowsInTheFramedWindow) {
    const bytes file = varied_picture();
    const test::pixels shown = shown_with(file);
    auto at = [&](int sx, int sy) { return shown[sy * screen_w + sx]; };
    int wrong = 0;
    for (int sy = 112; sy <= 290; ++sy)
        for (int sx = 139; sx <= 498; ++sx) wrong += at(sx, sy) != file_pixel(file, sx, sy);
    EXPECT_EQ(wrong, 0);
    // The field around the picture, and the frame.
    for (int sx = 110; sx <= 530; ++sx) {
        EXPECT_EQ(at(sx, 110), 10);
        EXPECT_EQ(at(sx, 111), 10);
    }
    for (int sy = 110; sy <= 290; ++sy) {
        EXPECT_EQ(at(138, sy), 10);
        EXPECT_EQ(at(499, sy), 10);
        EXPECT_EQ(at(530, sy), 10);
    }
    EXPECT_EQ(at(100, 100), 15);
    EXPECT_EQ(at(540, 300), 8);
    EXPECT_EQ(at(105, 200), 7);
    EXPECT_EQ(at(109, 291), 7);
}

TEST_F(About, TopRowOfThePictureIsNotDrawn) {
    bytes file = varied_picture();
    const test::pixels first = shown_with(file);
    for (std::size_t p = picture_size - 180; p < picture_size; ++p) file[p] ^= 0xFF;
    EXPECT_TRUE(test::same_pixels(shown_with(file), first));
    file[picture_size - 181] ^= 0xFF;
    EXPECT_NE(shown_with(file), first);
}

TEST_F(About, ByteA5GivesColoursTenAndFive) {
    bytes file(picture_size, 0xA5);
    const test::pixels shown = shown_with(file);
    for (int sy = 112; sy <= 290; ++sy)
        for (int sx = 139; sx <= 498; sx += 2) {
            ASSERT_EQ(shown[sy * screen_w + sx], 10) << sx << "," << sy;
            ASSERT_EQ(shown[sy * screen_w + sx + 1], 5) << sx << "," << sy;
        }
}

// What a short file does not fill shows black; an empty one leaves the whole
// picture black on the green field.
TEST_F(About, BytesAShortFileLacksAreBlack) {
    bytes file(118 + 100, 0xFF);
    test::pixels shown = shown_with(file);
    for (int sx = 139; sx <= 498; ++sx) EXPECT_EQ(shown[290 * screen_w + sx], sx < 339 ? 15 : 0);
    EXPECT_EQ(shown[289 * screen_w + 139], 0);
    EXPECT_EQ(shown[112 * screen_w + 498], 0);

    shown = shown_with({});
    for (int sy = 112; sy <= 290; ++sy)
        for (int sx = 139; sx <= 498; ++sx) ASSERT_EQ(shown[sy * screen_w + sx], 0);
    EXPECT_EQ(shown[111 * screen_w + 139], 10);
}

TEST_F(About, ClickPutsTheScreenBackExactly) {
    write_file("sagix.bmp", varied_picture());
    setup();
    for (int sy = 0; sy < 480; ++sy)
        for (int sx = 160; sx < 640; ++sx) putpixel(sx, sy, sx * 3 + sy);
    init_mouse();
    mouse_on();
    const test::pixels before = test::grab();
    const int seen = script::visibility();
    script::click(0, 470);
    about();
    EXPECT_TRUE(test::same_pixels(test::grab(), before));
    EXPECT_EQ(script::visibility(), seen);
    EXPECT_EQ(script::clock_ms(), 50 + 300 + 200);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.y, 470);
}

// The press that closes the splash opened from the title goes on to the
// rows below it in the same pass: here Arrow Size. QUIT alone takes no press
// that closed something: that click was not one on QUIT.
TEST_F(About, ClosingPressRunsTheCommandUnderIt) {
    write_file("sagix.bmp", varied_picture());
    setup();
    init_mouse();
    mouse_on();
    test::click_on(button::title);
    test::click_on(button::arrow_size);
    test::click_on(button::title);
    test::click_on(button::quit);
    EXPECT_THROW(check_mouse(), script::script_end);  // the program did not end
    EXPECT_EQ(arsize, 5);
    EXPECT_EQ(script::samples_left(), 0);
}

TEST_F(About, MissingPictureEndsTheProgramWithTheMessage) {
    setup();
    testing::internal::CaptureStdout();
    const int status = test::exit_status(about);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SAGIX.BMP File required");
    EXPECT_EQ(status, 1);
    // The empty window stays up and graphics are not closed.
    EXPECT_TRUE(script::display_open());
    EXPECT_EQ(getpixel(320, 200), 10);
    EXPECT_EQ(getpixel(100, 100), 15);
}

// The splash the build makes is a BMP any reader takes, in the device's
// colours, and about draws exactly its rows.
TEST_F(About, GeneratedPictureIsARealBmpDrawnAsStored) {
    const fs::path made = fs::path(SAGIX_ASSET_DIR) / "sagix.bmp";
    ASSERT_EQ(fs::file_size(made), picture_size);
    SDL_Surface* img = SDL_LoadBMP(made.c_str());
    ASSERT_NE(img, nullptr) << SDL_GetError();
    ASSERT_EQ(img->w, 360);
    ASSERT_EQ(img->h, 180);
    ASSERT_EQ(img->format->BytesPerPixel, 1);
    ASSERT_NE(img->format->palette, nullptr);
    for (int k = 0; k < 16; ++k) {
        const SDL_Color c = img->format->palette->colors[k];
        EXPECT_EQ(std::uint32_t(c.r << 16 | c.g << 8 | c.b), palette[k]) << k;
    }
    const test::pixels shown = shown_with(test::read_bytes(made));
    int wrong = 0, colours = 0;
    bool used[16] = {};
    for (int py = 1; py < 180; ++py) {
        const auto* row = static_cast<const unsigned char*>(img->pixels) + py * img->pitch;
        for (int px = 0; px < 360; ++px) {
            wrong += row[px] != shown[(111 + py) * screen_w + 139 + px];
            if (!used[row[px] & 15]) ++colours;
            used[row[px] & 15] = true;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(colours, 5);
    SDL_FreeSurface(img);
}

}  // namespace
}  // namespace sagix
