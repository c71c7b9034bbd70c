#include "platform/sdl/present.h"

#include <cstring>
#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/row_change.h"

namespace sagix::sdl {

namespace {

struct presenter {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the window's, as last drawn into
    int w = 0, h = 0;
    // Where the picture is drawn: the window's surface itself when it has
    // 32-bit pixels, otherwise a 32-bit copy blitted over, which converts.
    SDL_Surface* shadow = nullptr;
    placement at{1, 0, 0};
    std::optional<row_scaler> scaler;  // for at and the target's colours
    // The framebuffer as last drawn into the target, which holds exactly it:
    // a fresh target is given the whole picture.
    std::vector<std::uint8_t> shown;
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
    std::uint32_t colours[16];
    for (int c = 0; c < 16; ++c)
        colours[c] = SDL_MapRGB(target()->format, palette[c] >> 16 & 0xFF, palette[c] >> 8 & 0xFF,
                                palette[c] & 0xFF);
    p.at = place(p.w, p.h);
    p.scaler.emplace(colours, p.at);
    return true;
}

// Rows k of which each takes columns cols[k] from the framebuffer into the
// target; returns the window rectangles they cover, one per run of rows.
std::vector<SDL_Rect> draw_rows(const span cols[screen_h]) {
    SDL_Surface* t = target();
    std::vector<SDL_Rect> runs;
    if (SDL_MUSTLOCK(t) && SDL_LockSurface(t) != 0) {
        p.surface = nullptr;  // it missed what shown took: the next present is whole
        return runs;
    }
    const pixel_rows out{static_cast<std::uint8_t*>(t->pixels), t->pitch, t->w, t->h};
    const std::uint8_t* fb = framebuffer();
    const int s = p.at.scale;
    int top = -1, from = 0, to = -1;  // the open run: its first row, its columns
    const auto close_run = [&](int end) {
        if (top >= 0)
            runs.push_back(
                {p.at.left + from * s, p.at.top + top * s, (to - from + 1) * s, (end - top) * s});
        top = -1;
    };
    for (int row = 0; row < screen_h; ++row) {
        const span c = cols[row];
        if (c.from > c.to) {
            close_run(row);
            continue;
        }
        p.scaler->scale_span(fb, row, c.from, c.to, out);
        if (top < 0) {
            top = row;
            from = c.from;
            to = c.to;
        } else {
            from = std::min(from, c.from);
            to = std::max(to, c.to);
        }
    }
    close_run(screen_h);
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
        if (r.w > 0 && r.h > 0) SDL_FillRect(target(), &r, p.scaler->colours[0]);
}

}  // namespace

bool start_presenting(SDL_Window* window) {
    p = presenter{};
    p.window = window;
    p.shown.resize(std::size_t(screen_w) * screen_h);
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
    std::memcpy(p.shown.data(), framebuffer(), p.shown.size());
    span cols[screen_h];
    std::fill(cols, cols + screen_h, span{0, screen_w - 1});
    fill_letterbox();
    draw_rows(cols);
    if (p.shadow) SDL_BlitSurface(p.shadow, nullptr, p.surface, nullptr);
    SDL_UpdateWindowSurface(p.window);
}

bool present_changed() {
    bool fresh = false;
    if (!fetch_surface(fresh)) return false;
    if (fresh) {
        present_whole();
        return true;
    }
    bool rows[screen_h];
    if (take_changed_rows(rows) == 0) return false;
    // Only what differs from the picture shown is drawn and sent.
    span cols[screen_h];
    const std::uint8_t* fb = framebuffer();
    for (int row = 0; row < screen_h; ++row) {
        const std::size_t at = std::size_t(row) * screen_w;
        cols[row] = rows[row] ? changed_span(fb + at, &p.shown[at], screen_w) : span{0, -1};
        if (cols[row].from <= cols[row].to)
            std::memcpy(&p.shown[at + cols[row].from], fb + at + cols[row].from,
                        std::size_t(cols[row].to - cols[row].from + 1));
    }
    std::vector<SDL_Rect> runs = draw_rows(cols);
    if (runs.empty()) return false;
    if (p.shadow)
        for (SDL_Rect& r : runs) {
            SDL_Rect to = r;
            SDL_BlitSurface(p.shadow, &r, p.surface, &to);
        }
    SDL_UpdateWindowSurfaceRects(p.window, runs.data(), static_cast<int>(runs.size()));
    return true;
}

placement picture_place() {
    return p.at;
}

}  // namespace sagix::sdl
