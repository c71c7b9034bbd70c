#include "export/scene.h"

namespace sagix {

void scene::bar(int l, int t, int r, int b, int colour, const clip_rect& clip) {
    calls.push_back({drawn::shape::bar, l, t, r, b, colour, clip, open_figure_, {}});
}

void scene::line(int x1, int y1, int x2, int y2, int colour, const clip_rect& clip) {
    calls.push_back({drawn::shape::line, x1, y1, x2, y2, colour, clip, open_figure_, {}});
}

void scene::circle(int x, int y, int radius, int colour, const clip_rect& clip) {
    calls.push_back({drawn::shape::circle, x, y, radius, 0, colour, clip, open_figure_, {}});
}

void scene::text(int x, int y, const char* s, int colour, const clip_rect& clip) {
    calls.push_back({drawn::shape::text, x, y, 0, 0, colour, clip, open_figure_, s});
}

void scene::pixel(int x, int y, int colour, const clip_rect& clip) {
    calls.push_back({drawn::shape::pixel, x, y, 0, 0, colour, clip, open_figure_, {}});
}

void scene::figure(bool begins) {
    open_figure_ = begins ? ++figures : 0;
}

}  // namespace sagix
