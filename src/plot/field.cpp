// Every record drawn as an arrow, the browser that steps through them with a
// highlight, and the info panel of the current record. The highlight is only
// pixels: a full redraw draws every arrow in the pen colour again.
#include "plot/field.h"

#include <cmath>
#include <cstdio>

#include "core/state.h"
#include "platform/driver.h"
#include "platform/graphics.h"
#include "plot/glyph.h"
#include "ui/gadget.h"

namespace sagix {

namespace {

constexpr double per_degree = 0.017453292519943295;
constexpr double degrees = 57.29577951308232;

bool in_store(int k) {
    return k >= 0 && k < slots;
}

// Record k as an arrow in the current colour. In RADIAL mode x holds the
// radius and y the angle in degrees of the start point, and only radii
// strictly between rmin and rmax are drawn.
void draw_record(int k) {
    if (!in_store(k)) return;
    if (pln_rad == 0) {
        ok(x[k], y[k], u[k], v[k]);
        return;
    }
    const float r = x[k];
    const double a = y[k] * per_degree;
    const float x1 = static_cast<float>(r * std::cos(a) * zoom);
    const float y1 = static_cast<float>(r * std::sin(a) * zoom);
    if (r > rmin && r < rmax) okr(x1, y1, u[k], v[k]);
}

// One step of the browser: the current arrow loses its highlight, and the
// next one in the direction, if the bound allows, gains it.
void browse(int button_x, bool forward) {
    gadget_in(button_x, ly + 263, 38);
    setcolor(pencolor);
    draw_record(oknum);
    if (forward ? oknum < browser_last : oknum > 1) {
        oknum += forward ? 1 : -1;
        setcolor(pencolor + 2);
        draw_record(oknum);
        info();
    }
    delay(50);
    gadget_out(button_x, ly + 263, 38);
}

}  // namespace

void disp_q() {
    setcolor(pencolor);
    for (i = 1; i + 1 < n && i < slots; ++i) draw_record(i);
    info();
}

void disp() {
    gadget_in(0, ly + 26, 38);
    disp_q();
    gadget_out(0, ly + 26, 38);
}

void prev() {
    browse(0, false);
}

void next() {
    browse(120, true);
}

void info() {
    setfillstyle(1, 7);
    setcolor(0);
    std::snprintf(s, sizeof s, "%4d", oknum);
    bar(64, 278, 100, 286);
    outtextxy(64, 278, s);
    bar(2, 292, 156, 362);
    setcolor(0);

    const bool held = in_store(oknum);
    const float xv = held ? x[oknum] : 0, yv = held ? y[oknum] : 0;
    const float uv = held ? u[oknum] : 0, vv = held ? v[oknum] : 0;
    const float r =
        static_cast<float>(std::sqrt(std::pow(double{uv}, 2) + std::pow(double{vv}, 2)));
    const float tet = static_cast<float>(alfa(uv, vv) * degrees);
    const bool plane = pln_rad == 0;
    std::snprintf(s, sizeof s, plane ? "X:%#10.3f" : "R:%#10.3f", xv);
    outtextxy(20, 296, s);
    std::snprintf(s, sizeof s, plane ? "Y:%#10.3f" : "\xE0:%#10.3f", yv);
    outtextxy(20, 306, s);
    std::snprintf(s, sizeof s, "u:%#10.3f", uv);
    outtextxy(20, 316, s);
    std::snprintf(s, sizeof s, "v:%#10.3f", vv);
    outtextxy(20, 326, s);
    std::snprintf(s, sizeof s, "r:%#10.3f", r);
    outtextxy(20, 336, s);
    std::snprintf(s, sizeof s, "\xE9:%#10.3f", tet);
    outtextxy(20, 346, s);
}

}  // namespace sagix
