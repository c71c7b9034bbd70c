/*
 * Turns each drawing call into an entry of calls, in order, tagged with its clip and the figure
 * open at that moment.
 */
#include "export/scene.h"

namespace sagix {

void scene::add(drawn::shape kind, int colour, int a, int b, int c, int d, const clip_rect& clip) {
    calls.push_back({kind, static_cast<std::uint8_t>(colour), a, b, c, d, clip, open_figure_});
}

void scene::bar(int l, int t, int r, int b, int colour, const clip_rect& clip) {
    add(drawn::shape::bar, colour, l, t, r, b, clip);
}

void scene::line(int x1, int y1, int x2, int y2, int colour, const clip_rect& clip) {
    add(drawn::shape::line, colour, x1, y1, x2, y2, clip);
}

void scene::circle(int x, int y, int radius, int colour, const clip_rect& clip) {
    add(drawn::shape::circle, colour, x, y, radius, 0, clip);
}

void scene::text(int x, int y, const char* s, int colour, const clip_rect& clip) {
    texts.emplace_back(s);
    // The text was stored first, so size() - 1 is its place: the second text gets 1.
    add(drawn::shape::text, colour, x, y, static_cast<int>(texts.size()) - 1,
        static_cast<int>(texts.back().size()), clip);
}

void scene::pixel(int x, int y, int colour, const clip_rect& clip) {
    add(drawn::shape::pixel, colour, x, y, 0, 0, clip);
}

void scene::figure(bool begins) {
    // Numbers are not reused: the first begin gives 1, its end 0, the next begin 2.
    open_figure_ = begins ? ++figures : 0;
}

}  // namespace sagix
