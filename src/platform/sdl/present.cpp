#include "platform/sdl/present.h"

#include <optional>
#include <vector>

#include "platform/graphics.h"

namespace sagix::sdl {

namespace {

struct presenter {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the window's, as last drawn into
    int w = 0, h = 0;
    // Where the picture is drawn: the window's surface itself when it has
    // 32-bit pixels, otherwise a 32-bit copy blitted over, which converts.
    SDL_Surface* shadow = nullptr;
    std::uint32_t colours[16] = {};
    placement at{1, 0, 0};
    std::optional<row_scaler> scaler;  // for at and colours
};

presenter p;

SDL_Surface* target() {
    return p.shadow ? p.shadow : p.surface;
}

// The window's surface, fetched again after the window changed size; false
// when there is none. A new surface needs the whole picture.
bool fetch_surface(bool& fresh) {
    SDL_Surface* s = SDL_GetWindowSurface(p.window);
    if (!s) return false;
    fresh = s != p.surface || s->w != p.w || s->h != p.h;
    if (!fresh) return true;
    p.surface = s;
    p.w = s->w;
    p.h = s->h;
    if (p.shadow) SDL_FreeSurface(p.shadow);
    p.shadow = nullptr;
    if (s->format->BytesPerPixel != 4) {
        p.shadow = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!p.shadow) return false;
    }
    for (int c = 0; c < 16; ++c)
        p.colours[c] = SDL_MapRGB(target()->format, palette[c] >> 16 & 0xFF, palette[c] >> 8 & 0xFF,
                                  palette[c] & 0xFF);
    p.at = place(p.w, p.h);
    p.scaler.emplace(p.colours, p.at);
    return true;
}

// Scales the marked rows into the target; returns the window rectangles
// they cover, one per run of rows.
std::vector<SDL_Rect> draw_rows(const bool rows[screen_h]) {
    SDL_Surface* t = target();
    std::vector<SDL_Rect> runs;
    if (SDL_MUSTLOCK(t) && SDL_LockSurface(t) != 0) return runs;
    const pixel_rows out{static_cast<std::uint8_t*>(t->pixels), t->pitch, t->w, t->h};
    const std::uint8_t* fb = framebuffer();
    for (int row = 0; row < screen_h; ++row) {
        if (!rows[row]) continue;
        p.scaler->scale_row(fb, row, out);
        const int y = p.at.top + row * p.at.scale;
        if (!runs.empty() && runs.back().y + runs.back().h == y)
            runs.back().h += p.at.scale;
        else
            runs.push_back({p.at.left, y, screen_w * p.at.scale, p.at.scale});
    }
    if (SDL_MUSTLOCK(t)) SDL_UnlockSurface(t);
    for (SDL_Rect& r : runs) {
        r.w = std::min(r.w, p.w - r.x);
        r.h = std::min(r.h, p.h - r.y);
    }
    std::erase_if(runs, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    return runs;
}

// Blackens the window around the picture; the picture's rows cover the rest.
void fill_letterbox() {
    const int w = std::min(p.w, screen_w * p.at.scale), h = std::min(p.h, screen_h * p.at.scale);
    const int right = p.at.left + w, bottom = p.at.top + h;
    const SDL_Rect sides[] = {{0, 0, p.w, p.at.top},
                              {0, bottom, p.w, p.h - bottom},
                              {0, p.at.top, p.at.left, h},
                              {right, p.at.top, p.w - right, h}};
    for (const SDL_Rect& r : sides)
        if (r.w > 0 && r.h > 0) SDL_FillRect(target(), &r, p.colours[0]);
}

}  // namespace

bool start_presenting(SDL_Window* window) {
    p = presenter{};
    p.window = window;
    bool fresh = false;
    return fetch_surface(fresh);
}

void stop_presenting() {
    if (p.shadow) SDL_FreeSurface(p.shadow);
    p = presenter{};
}

void present_whole() {
    bool fresh = false;
    if (!fetch_surface(fresh)) return;
    bool rows[screen_h];
    take_changed_rows(rows);
    std::fill(rows, rows + screen_h, true);
    fill_letterbox();
    draw_rows(rows);
    if (p.shadow) SDL_BlitSurface(p.shadow, nullptr, p.surface, nullptr);
    SDL_UpdateWindowSurface(p.window);
}

void present_changed() {
    bool fresh = false;
    if (!fetch_surface(fresh)) return;
    if (fresh) return present_whole();
    bool rows[screen_h];
    if (take_changed_rows(rows) == 0) return;
    std::vector<SDL_Rect> runs = draw_rows(rows);
    if (runs.empty()) return;
    if (p.shadow)
        for (SDL_Rect& r : runs) {
            SDL_Rect to = r;
            SDL_BlitSurface(p.shadow, &r, p.surface, &to);
        }
    SDL_UpdateWindowSurfaceRects(p.window, runs.data(), static_cast<int>(runs.size()));
}

placement picture_place() {
    return p.at;
}

}  // namespace sagix::sdl
