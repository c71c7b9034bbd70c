// The plot background. The running position z of every grid loop is a float
// and each step is stored back in single precision: that is what makes the
// spoke loop run a thirteenth time, over the first spoke, with the label
// 360.00. A step that no longer moves z ends its loop, so no spacing or view
// can keep a loop from finishing.
#include "plot/table.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/convert.h"
#include "platform/graphics.h"
#include "plot/clip.h"
#include "plot/decimal_text.h"
#include "plot/mode.h"
#include "state/state.h"
#include "state/view_transform.h"

namespace sagix {

namespace {

constexpr double two_pi = 6.283185307179586;
constexpr double half_pi = 1.5707963267948966;
constexpr double spoke_step = 0.5235987755982988;
constexpr double degrees = 57.29577951308232;

// z moved on by step in single precision; false when it did not move.
bool advance(float& z, double step) {
    const float next = static_cast<float>(z + step);
    if (!(next > z)) return false;
    z = next;
    return true;
}

// A grid label with its top-left corner at (px, py), when both are ints.
void label(std::optional<int> px, std::optional<int> py, double value) {
    if (!px || !py) return;
    char str[255];
    // The text is never shorter than "0.00", so the width of 3 adds nothing.
    if (!put_decimals(str, value, 2)) std::snprintf(str, sizeof str, "%3.2f", value);
    outtextxy(*px, *py, str);
}

// The whole-pixel phase of the Cartesian grid for an origin at o.
std::optional<int> phase(double o) {
    return trunc_int(std::fmod(o, z_gridsize));
}

// Vertical lines, labelled along the x axis rightwards from the origin.
void vertical_lines() {
    const std::optional<int> gst = phase(static_cast<double>(orjx) - 160);
    if (!gst) return;
    const std::optional<int> row = trunc_int(static_cast<double>(orjy) + 2);
    float z = static_cast<float>(static_cast<double>(*gst) + 160);
    while (z < 640) {
        setcolor(gridcolor);
        if (z > 159) line(static_cast<int>(z), 0, static_cast<int>(z), 480);
        setcolor(2);
        const double at = orjx + (z + 3.0) - 160 - *gst;
        if (at > 159 && coords == 1) label(trunc_int(at), row, (double{z} - *gst - 160) / zoom);
        if (!advance(z, z_gridsize)) return;
    }
}

// Horizontal lines, labelled along the y axis downwards from the origin,
// with the values of y in the direction it grows.
void horizontal_lines() {
    const std::optional<int> gst = phase(orjy);
    if (!gst) return;
    const std::optional<int> column = trunc_int(static_cast<double>(orjx) + 3);
    float z = static_cast<float>(*gst);
    while (z < 480) {
        setcolor(gridcolor);
        if (const std::optional<int> at = trunc_int(z)) line(160, *at, 640, *at);
        setcolor(2);
        if (orjx > 159 && coords == 1)
            label(column, trunc_int(orjy + (z + 2.0) - *gst), (double{z} - *gst) / axes().sy);
        if (!advance(z, z_gridsize)) return;
    }
}

// Circles about the centre, labelled with their radius where they cross the
// horizontal on the right.
void circles() {
    float z = z_gridsize;
    while (z < 240) {
        setcolor(gridcolor);
        circle(400, 240, static_cast<int>(z));
        setcolor(2);
        if (orjx > 159 && coords == 1) label(static_cast<int>(400.0 + z), 242, double{z} / zoom);
        if (!advance(z, z_gridsize)) return;
    }
}

// Spokes every 30 degrees, labelled with their angle at the outer end. The
// spoke for angle z is drawn from sin z across and cos z down, so it is the
// label, not the line, that stands in the direction z.
void spokes() {
    float z = 0;
    while (z < two_pi) {
        const double a = z;
        setcolor(gridcolor);
        line(400, 240, static_cast<int>(240 * std::sin(a) + 400),
             static_cast<int>(240 * std::cos(a) + 240));
        setcolor(2);
        if (coords == 1)
            label(static_cast<int>(240 * std::sin(a + half_pi) + 400),
                  static_cast<int>(240 * std::cos(a + half_pi) + 240), a * degrees);
        z = static_cast<float>(z + spoke_step);
    }
}

}  // namespace

void cartesian_grid() {
    vertical_lines();
    horizontal_lines();
}

void polar_grid() {
    circles();
    spokes();
}

void table() {
    const plot_clip inside;
    const display_mode& m = mode();
    setfillstyle(1, papercolor);
    setcolor(m.ink());
    bar(160, 0, 640, 480);
    if (z_gridsize > 0.1) m.grid();
    if (border == 1) {
        setcolor(0);
        rectangle(160, 0, 639, 479);
    }
}

}  // namespace sagix
