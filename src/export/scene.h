// What the raster device drew while a recording lived: its calls in order,
// each with its colour and clip rectangle, and the figures (arrows) they
// make. The vector pictures replay it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/draw_hook.h"

namespace sagix {

struct drawn {
    enum class shape : std::uint8_t { bar, line, circle, text, pixel };
    shape kind;
    std::uint8_t colour;  // 0..15
    int a, b, c, d;       // bar: l, t, r, b; line: x1, y1, x2, y2; circle: x, y, radius;
                          // pixel: x, y; text: x, y, its place in the scene's texts,
                          // its length
    clip_rect clip;
    int figure;  // the figure the call belongs to, counted from 1; 0 for none
};

class scene final : public draw_hook {
   public:
    // In blocks, so that growing never copies what was recorded: a field's
    // picture is some thousands of calls.
    std::deque<drawn> calls;
    std::vector<std::string> texts;  // the texts' bytes, as the font shows them
    int figures = 0;                 // figures begun

    void bar(int l, int t, int r, int b, int colour, const clip_rect& clip) override;
    void line(int x1, int y1, int x2, int y2, int colour, const clip_rect& clip) override;
    void circle(int x, int y, int radius, int colour, const clip_rect& clip) override;
    void text(int x, int y, const char* s, int colour, const clip_rect& clip) override;
    void pixel(int x, int y, int colour, const clip_rect& clip) override;
    void figure(bool begins) override;

   private:
    void add(drawn::shape kind, int colour, int a, int b, int c, int d, const clip_rect& clip);
    int open_figure_ = 0;
};

// The device's listener while one lives: what is drawn meanwhile goes into
// the scene. Not nested.
class recording {
   public:
    explicit recording(scene& s) { set_draw_hook(&s); }
    ~recording() { set_draw_hook(nullptr); }
    recording(const recording&) = delete;
    recording& operator=(const recording&) = delete;
};

}  // namespace sagix
