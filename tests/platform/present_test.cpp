// The window's picture after each present, in a window of SDL's offscreen
// driver: the framebuffer scaled at its place and black around it, however
// little or much changed since the present before.
#include "platform/sdl/present.h"

#include <functional>

#include "support/fixture.h"

namespace sagix {
namespace {

class Present : public test::Sagix {
   protected:
    SDL_Window* window = nullptr;

    void SetUp() override {
        test::Sagix::SetUp();
        // SDL picks its video driver inside SDL_Init, so the hint has to be set first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
        // Scale 2 with a border on each side.
        window = SDL_CreateWindow("present", 0, 0, 1300, 1000, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_TRUE(sdl::start_presenting(window));
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when no window was made. Presenting stops
        // while its window still exists.
        if (window) {
            sdl::stop_presenting();
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
        test::Sagix::TearDown();
    }

    // Every window pixel, read back as 0xRRGGBB, against the framebuffer.
    void expect_picture(const char* step) {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->format->BytesPerPixel, 4);
        const sdl::placement at = sdl::place(s->w, s->h);
        // The halving below relies on this scale: 1280 by 960 fits in the window, while scale 3
        // would need 1920 by 1440.
        ASSERT_EQ(at.scale, 2);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // Division truncates toward zero, so the border column just left of the picture
                // also gives lx = 0. That is why inside compares x and y with the placement's
                // edges as well.
                const int lx = (x - at.left) / 2, ly = (y - at.top) / 2;
                const bool inside = x >= at.left && y >= at.top && lx < screen_w && ly < screen_h;
                const std::uint32_t want = inside ? palette[getpixel(lx, ly)] : 0;
                Uint8 r, g, b;
                SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                            y * s->pitch + x * 4),
                           s->format, &r, &g, &b);
                // A mismatch leaves only this function, so one bad step reports one pixel and the
                // later steps still run.
                ASSERT_EQ(std::uint32_t(r) << 16 | g << 8 | b, want)
                    << step << ": at (" << x << ", " << y << ")";
            }
    }
};

void bar_of(int colour, int l, int t, int r, int b) {
    setfillstyle(1, colour);
    bar(l, t, r, b);
}

TEST_F(Present, EveryChangeReachesTheWindow) {
    // Colours run in fives, and a row holds 128 runs, a multiple of 16, so each row is the one
    // above moved on by one colour. A row shown in the wrong place is noticed.
    for (int k = 0; k < screen_w * screen_h; ++k)
        putpixel(k % screen_w, k / screen_w, (k / 5 + k / screen_w) % 16);
    sdl::present_whole();
    expect_picture("whole");
    // No step before "a pixel changed" touches this pixel, so old is what the step after it
    // restores.
    const int old = getpixel(300, 200);
    struct step {
        const char* name;
        std::function<void()> draw;
    };
    // The steps build on each other's picture, so their order matters. 15 - c never equals c for a
    // whole colour, so those plots always change their pixel.
    const step steps[] = {
        {"top left pixel", [] { putpixel(0, 0, 15 - getpixel(0, 0)); }},
        {"bottom right pixel", [] { putpixel(639, 479, 15 - getpixel(639, 479)); }},
        {"two ends of a row",
         [] {
             putpixel(3, 100, 15 - getpixel(3, 100));
             putpixel(600, 100, 15 - getpixel(600, 100));
         }},
        {"rows apart",
         [] {
             // Row 6 between them stays unchanged.
             putpixel(17, 5, 15 - getpixel(17, 5));
             putpixel(18, 7, 15 - getpixel(18, 7));
         }},
        {"a pixel changed", [] { putpixel(300, 200, 15 - getpixel(300, 200)); }},
        {"and changed back", [old] { putpixel(300, 200, old); }},
        {"a bar", [] { bar_of(4, 50, 10, 60, 20); }},
        {"the same bar again", [] { bar_of(4, 50, 10, 60, 20); }},
        {"a bevel",
         [] {
             // The bars are one pixel thick and share corners: (35, 77) and (63, 66) are drawn in
             // 8, then end as 15 before the single present.
             bar_of(8, 35, 66, 63, 66);
             bar_of(8, 35, 66, 35, 77);
             bar_of(15, 35, 77, 63, 77);
             bar_of(15, 63, 66, 63, 77);
         }},
        {"nothing", [] {}},
        {"the whole screen", [] { bar_of(9, 0, 0, 639, 479); }},
    };
    for (const step& st : steps) {
        st.draw();
        sdl::present_changed();
        expect_picture(st.name);
    }
}

}  // namespace
}  // namespace sagix
