// The view block of the panel: Z+ and Z- step the zoom by sca/10 and shift
// the origin by sca/2, the four arrows move the origin by 10 pixels, the pan
// follows the hidden pointer four times as fast, and ORJ puts the view back.
#include "settings/view.h"

#include <climits>
#include <cmath>

#include "platform/convert.h"
#include "platform/driver.h"
#include "plot/field.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"

namespace sagix {

namespace {

// The origin is an int; sums that leave its range stop at the edge.
int clamp_int(long long v) {
    if (v < INT_MIN) return INT_MIN;
    if (v > INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

struct pixel {
    int x, y;
};

// The origin that keeps the data point at screen pixel p on p at zoom z: the
// nearest whole pixel to p - (p - orj) z / zoom.
int origin_about(int p, int orj, float z) {
    return trunc_sat(std::round(p - (static_cast<double>(p) - orj) * z / zoom));
}

// One zoom press. dir is -1 for Z+ (origin up and left, zoom up) and +1 for
// Z- (origin down and right, zoom down); about a pixel, the origin moves
// instead so that the data point there stays there. A step that would leave
// zoom at 0, below it or not finite changes nothing: the read-outs divide by
// zoom.
void zoom_step(button b, int dir, const pixel* about = nullptr) {
    mouse_off();
    press_button(b);
    const float z = zoom - static_cast<float>(dir) * (sca / 10);
    if (std::isfinite(z) && z > 0.0f) {
        if (about) {
            orjx = origin_about(about->x, orjx, z);
            orjy = origin_about(about->y, orjy, z);
        } else {
            const double shift = dir * (static_cast<double>(sca) / 2);
            orjx = trunc_sat(orjx + shift);
            orjy = trunc_sat(orjy + shift);
        }
        zoom = z;
        update_z_gridsize();
        repaint();
    }
    release_button(b);
    mouse_on();
}

void move(button b, int& origin, int by) {
    mouse_off();
    press_button(b);
    origin = clamp_int(static_cast<long long>(origin) + by);
    repaint();
    release_button(b);
    mouse_on();
}

}  // namespace

void zoom_in() {
    zoom_step(button::zoom_in, -1);
}

void zoom_out() {
    zoom_step(button::zoom_out, 1);
}

// In RADIAL mode the plot keeps its centre whatever the origin, and over
// the panel there is no data point to keep: there a notch is a plain press.
void zoom_wheel(int notches, int px, int py) {
    const pixel at{px, py};
    const pixel* about = pln_rad == 0 && px > 160 ? &at : nullptr;
    for (int k = 0; k < notches; ++k) zoom_step(button::zoom_in, -1, about);
    for (int k = 0; k > notches; --k) zoom_step(button::zoom_out, 1, about);
}

void move_up() {
    move(button::move_up, orjy, 10);
}

void move_down() {
    move(button::move_down, orjy, -10);
}

void move_left() {
    move(button::move_left, orjx, 10);
}

void move_right() {
    move(button::move_right, orjx, -10);
}

// The pointer is parked at the centre and its offset from there, times four
// and reversed, is added to the origin the pan began with. Only a reading
// that changed both coordinates redraws; the next press ends the pan, not
// the one that started it, however long that is held.
void pan() {
    mouse_off();
    const int forjx = orjx, forjy = orjy;
    press_button(button::pan);
    set_mouse(320, 240);
    delay(200);
    const MouseState start = read_mouse();
    const int sx = start.x, sy = start.y;
    do {
        const MouseState m = read_mouse();
        const int lorjx = orjx, lorjy = orjy;
        orjx = clamp_int(forjx + 4LL * (sx - m.x));
        orjy = clamp_int(forjy + 4LL * (sy - m.y));
        if (orjx != lorjx && orjy != lorjy) {
            repaint();
            delay(10);
        }
    } while (!fresh_press());
    take_press();
    // Back on the pan button itself.
    set_mouse(button_left(button::pan) + 5, button_top(button::pan) + 7);
    mouse_on();
    release_button(button::pan);
    delay(200);
}

// The start view and drawing sizes, except sca, which ORJ makes 20. No panel
// row is redrawn, so the rows keep what they showed.
void orj() {
    press_button(button::orj);
    reset_view();
    sca = 20.0f;
    repaint();
    release_button(button::orj);
}

}  // namespace sagix
