// Loaded into the program with LD_PRELOAD by bench/window_figures.sh: writes
// the time each present begins, in nanoseconds of the monotonic clock, one a
// line, to the file SAGIX_PRESENT_LOG names, then hands the call on to SDL.
// It counts the window surface's updates and the renderer's presents, so it
// measures either way of presenting.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void note_present() {
    static int fd = -2;
    if (fd == -2) {
        const char* name = std::getenv("SAGIX_PRESENT_LOG");
        fd = name ? open(name, O_WRONLY | O_CREAT | O_APPEND, 0644) : -1;
    }
    if (fd < 0) return;
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n",
                                static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    if (write(fd, line, static_cast<size_t>(n)) != n) fd = -1;
}

// The program loads SDL with its window module, out of the global scope that
// RTLD_NEXT searches: the real function is looked up in SDL itself.
template <class F>
F next(const char* name) {
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return reinterpret_cast<F>(dlsym(sdl ? sdl : RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static auto real = next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    note_present();
    return real(window);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static auto real =
        next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    note_present();
    return real(window, rects, count);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    note_present();
    real(renderer);
}
}
