// Putting the frame on the screen, in a real window (run it under an X
// server: bench/window_present.sh starts Xvfb). The program's way: the
// changed rows scaled straight into the window's surface, whole or one
// button's rows. For comparison, in a second window, the two ways through
// SDL's software renderer and a streaming texture: the whole picture
// converted, scaled and presented (how the window presented before), and
// only the changed rows updated in the texture and copied, with the
// renderer still presenting the whole window.
//
// Beside them, the two limits of a whole present on this machine: writing
// the window's pixels once (a plain fill of a buffer of the window's size)
// and the X server's copy of the window's image (the surface window's
// update, with nothing drawn).
//
// SAGIX_SCALE (default 2) sets the integer scale of both windows.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/present.h"

namespace sagix {
namespace {

int scale() {
    const char* s = std::getenv("SAGIX_SCALE");
    return s ? std::max(1, std::atoi(s)) : 2;
}

SDL_Window* open_window(const char* title) {
    return SDL_CreateWindow(title, 0, 0, screen_w * scale(), screen_h * scale(), 0);
}

// The picture the program shows after start-up: the panel's grey, the plot's
// blue, some lines of every colour.
void draw_picture() {
    clear_device();
    setfillstyle(1, 7);
    bar(0, 0, 159, 479);
    setfillstyle(1, 1);
    bar(160, 0, 639, 479);
    for (int k = 0; k < 64; ++k) {
        setcolor(k % 16);
        line(160 + 7 * k, 0, 639 - 7 * k, 479);
    }
}

// One button's change: SET's 12 rows, sunk and raised in turn.
void press_a_button(int k) {
    setfillstyle(1, k % 2 ? 8 : 15);
    bar(35, 66, 63, 66);
    bar(35, 66, 35, 77);
    setfillstyle(1, k % 2 ? 15 : 8);
    bar(35, 77, 63, 77);
    bar(63, 66, 63, 77);
}

struct surface_window {
    SDL_Window* window = nullptr;
    surface_window() {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window = open_window("surface");
        if (!window || !sdl::start_presenting(window)) std::abort();
        draw_picture();
        sdl::present_whole();
    }
};

surface_window& surface() {
    static surface_window w;
    return w;
}

void BM_surface_whole(benchmark::State& state) {
    surface();
    for (auto _ : state) sdl::present_whole();
}

void BM_surface_button(benchmark::State& state) {
    surface();
    int k = 0;
    for (auto _ : state) {
        press_a_button(++k);
        sdl::present_changed();
    }
}

void BM_limit_write(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(std::size_t(screen_w) * scale() * screen_h * scale());
    int c = 0;
    for (auto _ : state) {
        std::memset(pixels.data(), ++c & 0xFF, pixels.size() * 4);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}

void BM_limit_x_copy(benchmark::State& state) {
    SDL_Window* window = surface().window;
    for (auto _ : state) SDL_UpdateWindowSurface(window);
}

struct texture_window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<std::uint32_t> argb = std::vector<std::uint32_t>(screen_w * screen_h);
    texture_window() {
        window = open_window("texture");
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer)
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, screen_w, screen_h);
        if (!texture) std::abort();
        SDL_RenderSetLogicalSize(renderer, screen_w, screen_h);
        SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    }
    void convert(int first, int last) {
        const std::uint8_t* fb = framebuffer();
        for (int k = first * screen_w; k < (last + 1) * screen_w; ++k) argb[k] = palette[fb[k]];
    }
};

texture_window& texture() {
    static texture_window w;
    return w;
}

void BM_texture_whole(benchmark::State& state) {
    texture_window& t = texture();
    draw_picture();
    for (auto _ : state) {
        t.convert(0, screen_h - 1);
        SDL_UpdateTexture(t.texture, nullptr, t.argb.data(), screen_w * 4);
        SDL_SetRenderDrawColor(t.renderer, 0, 0, 0, 255);
        SDL_RenderClear(t.renderer);
        SDL_RenderCopy(t.renderer, t.texture, nullptr, nullptr);
        SDL_RenderPresent(t.renderer);
    }
}

void BM_texture_button_rows(benchmark::State& state) {
    texture_window& t = texture();
    draw_picture();
    int k = 0;
    for (auto _ : state) {
        press_a_button(++k);
        const SDL_Rect rows{0, 66, screen_w, 12};
        t.convert(66, 77);
        SDL_UpdateTexture(t.texture, &rows, &t.argb[66 * screen_w], screen_w * 4);
        SDL_RenderCopy(t.renderer, t.texture, &rows, &rows);
        SDL_RenderPresent(t.renderer);
    }
}

BENCHMARK(BM_surface_whole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_surface_button)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_limit_write)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_limit_x_copy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_texture_whole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_texture_button_rows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sagix

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    SDL_Quit();
    return 0;
}
