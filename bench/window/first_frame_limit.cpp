// The limit of the program's start to its first frame: the window the program
// opens, at the same scale, with the same hints, shown with one present of
// the title button's light grey all over, and nothing else.
// bench/window_start.sh starts it beside the program.
#include <SDL.h>

#include <algorithm>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    int scale = 1;
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) == 0)
        scale = std::max(1, std::min((area.w - 16) / 640, (area.h - 64) / 480));
    SDL_Window* window = SDL_CreateWindow("sagix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          640 * scale, 480 * scale, SDL_WINDOW_RESIZABLE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xAA, 0xAA, 0xAA));
    SDL_UpdateWindowSurface(window);
    SDL_Event e;
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
