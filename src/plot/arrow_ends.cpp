// The start point, the tip and the pixel length are kept in single precision
// like the record values; everything derived from them is worked out in
// double and truncated only as it goes to the device. An arrow whose device
// coordinates are not all finite ints is not drawn at all.
#include "plot/arrow_ends.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/convert.h"
#include "plot/glyph.h"
#include "plot/polar.h"
#include "state/state.h"
#include "state/view_transform.h"

namespace sagix {

// A zero sca or zoom divides by zero; IEEE arithmetic turns that into an
// infinity or NaN, which the margin, length and conversion tests then reject.
static_assert(std::numeric_limits<double>::is_iec559);

namespace {

constexpr double plane_half = 2.6179938779914944;  // 150 degrees
constexpr double radial_half = 2.41660973353061;   // about 138.5 degrees
const double plane_cos = std::cos(plane_half), plane_sin = std::sin(plane_half);
const double radial_cos = std::cos(radial_half), radial_sin = std::sin(radial_half);

// |(u, v)| in data units. The square of a float is exact in double, so x * x
// is what pow(x, 2) gives: g++ and clang++ make that change themselves, and
// glibc's pow agrees on every float (tools/every_float pow).
double norm(float u, float v) {
    const double du = u, dv = v;
    return std::sqrt(du * du + dv * dv);
}

float length_px(double norm) {
    return static_cast<float>(norm * zoom);
}

std::uint32_t bits_of(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The sizes every arrow of a view shares, worked out again only when zoom,
// sca or arsize has changed (their bits, so that -0 and NaN are no trouble):
// a repaint divides by sca once, not at every record.
struct view_sizes {
    std::uint32_t zoom = 0, sca = 0;
    int arsize = 0;
    bool made = false;
    double margin;                    // the left margin
    double plane_circle, plane_head;  // start circle radius and stroke length
    double radial_circle, radial_head;
};
view_sizes shared;

[[gnu::noinline]] void size_view() {
    const double z = zoom;
    shared = {bits_of(zoom),
              bits_of(sca),
              arsize,
              true,
              z * 5 / sca + 160,
              arsize * 5.0 * z / sca,
              arsize * (z / sca * 20),
              2 * z / sca,
              arsize * (z / sca)};
}

inline const view_sizes& sizes() {
    if (!(shared.made && shared.zoom == bits_of(zoom) && shared.sca == bits_of(sca) &&
          shared.arsize == arsize))
        size_view();
    return shared;
}

std::optional<int> circle_radius(const placed& p) {
    return spoint == 1 ? trunc_int(p.circle_radius) : 0;
}

// The truncation every value within e of q shares, if they share one:
// truncation never decreases, so the two ends of the interval tell; sure
// is cleared when they differ. The interval is widened by its own
// rounding, which the caller's e covers.
inline int sure_trunc(double q, double e, bool& sure) {
    const int lo = static_cast<int>(q - e), hi = static_cast<int>(q + e);
    sure &= lo == hi;
    return lo;
}

}  // namespace

placed plane_arrow(float x1, float y1) {
    const view_sizes& w = sizes();
    const screen_point start = data_to_screen(x1, y1);
    return {start.x,
            start.y,  // where the view places the start point
            w.plane_circle, w.plane_head, plane_half, plane_cos, plane_sin, w.margin};
}

placed radial_arrow(float x1, float y1) {
    const view_sizes& w = sizes();
    return {static_cast<float>(400 + static_cast<double>(x1)),
            static_cast<float>(240 - static_cast<double>(y1)),
            w.radial_circle,
            w.radial_head,
            radial_half,
            radial_cos,
            radial_sin,
            w.margin};
}

// The shaft and the strokes reach |r| veclen + |head| from the start, the
// circle |circle_radius| from its truncation. Truncation moves a point by
// less than a pixel, the start's by another, and the float tip of the trig
// way by a 2^-24 of its size; the box is wider by all of that.
arrow_box box_of(const placed& p, float u, float v) {
    const double x1 = p.x1, y1 = p.y1;
    const double lines =
        std::fabs(static_cast<double>(length_px(norm(u, v))) * veclen) + std::fabs(p.head);
    const double size = std::fabs(x1) + std::fabs(y1) + lines;
    const double reach = std::max(lines, std::fabs(p.circle_radius)) + 2 + size * 0x1p-20;
    return {x1 - reach, y1 - reach, x1 + reach, y1 + reach};
}

// Every device coordinate is worked out before anything is drawn, so that an
// arrow with one that is not a finite int is left out whole.
std::optional<arrow_ends> trig_ends(const placed& p, float u, float v) {
    const float x1 = p.x1, y1 = p.y1;
    const float r = length_px(norm(u, v));
    const float a = alfa(u, v);
    const float x2 = static_cast<float>(x1 + r * std::cos(double{a}) * veclen);
    const float y2 = static_cast<float>(y1 - r * std::sin(double{a}) * veclen);
    if (!(x1 > p.margin && x2 > p.margin)) return std::nullopt;
    if (!(r > vmin)) return std::nullopt;
    const double a_plus = a + p.half_angle, a_minus = a - p.half_angle;
    const std::optional<int> sx = trunc_int(x1), sy = trunc_int(y1);
    const std::optional<int> tx = trunc_int(x2), ty = trunc_int(y2);
    const std::optional<int> radius = circle_radius(p);
    const std::optional<int> ax = trunc_int(x2 + p.head * std::cos(a_plus));
    const std::optional<int> ay = trunc_int(y2 - p.head * std::sin(a_plus));
    const std::optional<int> bx = trunc_int(x2 + p.head * std::cos(a_minus));
    const std::optional<int> by = trunc_int(y2 - p.head * std::sin(a_minus));
    if (!(sx && sy && tx && ty && radius && ax && ay && bx && by)) return std::nullopt;
    return arrow_ends{*sx, *sy, spoint == 1, *radius, *tx, *ty, *ax, *ay, *bx, *by};
}

namespace {

// The direction (c, s) = (u, v) / |(u, v)| replaces cos a and sin a, and the
// strokes turn it by the half-angle. Against the trig way every value is off
// by less than
//   e = reach * 2^-21 + extent * 2^-23 + 2^-30,
// reach = |r| veclen + |head|, extent = |x1| + |y1| + reach:
// - alfa's float a is within 2^-24 + 2^-22 (two float roundings, the second
//   of a value below 3pi/2) plus a few 2^-53 of the true angle; its fixed
//   values pi/2 and pi are closer still. Moving the angle by d moves a point
//   at distance reach by at most reach * d; 2^-21 covers that with room.
// - the tip is rounded to float, at most 2^-24 of its size, below extent;
//   cos, sin and atan are within an ulp, and the double roundings of both
//   ways add some 2^-50 of extent; 2^-23 covers all of it twice over.
// - 2^-30 covers the rounding of q +- e itself while extent < 2^20.
// Alfa's atan of a ratio below 2^-150 rounds to zero, which turns a vector
// to the left into one to the right; such ratios are left to the trig way.
//
// Whether the rotation is sure; ends, empty on the way in, then holds the
// arrow's ends if it is drawn. They are made in place: a copy of them, made
// of the narrow stores that built them, would wait for those stores.
bool rotate_into(const placed& p, float u, float v, std::optional<arrow_ends>& ends) {
    constexpr bool unsure = false, dropped = true;
    const double rho = norm(u, v);
    const float r = length_px(rho);
    const double margin = p.margin;
    if (!(p.x1 > margin) || !(r > vmin)) return dropped;

    const double du = u, dv = v;
    double c = 1, s = 0;  // alfa(0, 0) is 0
    if (u != 0 || v != 0) {
        if (u < 0 && v != 0 && std::fabs(dv) < std::fabs(du) * 0x1p-100) return unsure;
        const double inverse = 1 / rho;
        c = du * inverse;
        s = dv * inverse;
    }
    const double x1 = p.x1, y1 = p.y1;
    const double len = static_cast<double>(r) * veclen;
    const double reach = std::fabs(len) + std::fabs(p.head);
    const double extent = std::fabs(x1) + std::fabs(y1) + reach;
    if (!(extent < 0x1p20)) return unsure;
    const double e = reach * 0x1p-21 + extent * 0x1p-23 + 0x1p-30;

    const double x2 = x1 + len * c, y2 = y1 - len * s;
    if (x2 + e <= margin) return dropped;
    if (!(x2 - e > margin)) return unsure;

    const std::optional<int> radius = circle_radius(p);
    if (!radius) return dropped;
    const double cp = c * p.cos_half - s * p.sin_half, sp = s * p.cos_half + c * p.sin_half;
    const double cm = c * p.cos_half + s * p.sin_half, sm = s * p.cos_half - c * p.sin_half;
    bool sure = true;
    const int tx = sure_trunc(x2, e, sure), ty = sure_trunc(y2, e, sure);
    const int ax = sure_trunc(x2 + p.head * cp, e, sure);
    const int ay = sure_trunc(y2 - p.head * sp, e, sure);
    const int bx = sure_trunc(x2 + p.head * cm, e, sure);
    const int by = sure_trunc(y2 - p.head * sm, e, sure);
    if (!sure) return unsure;
    ends.emplace(arrow_ends{static_cast<int>(p.x1), static_cast<int>(p.y1), spoint == 1, *radius,
                            tx, ty, ax, ay, bx, by});
    return true;
}

}  // namespace

rotated rotated_ends(const placed& p, float u, float v) {
    rotated out{false, std::nullopt};
    out.sure = rotate_into(p, u, v, out.ends);
    return out;
}

std::optional<arrow_ends> arrow_ends_of(const placed& p, float u, float v) {
    std::optional<arrow_ends> ends;
    if (!rotate_into(p, u, v, ends)) ends = trig_ends(p, u, v);
    return ends;
}

namespace {

// An arrow wholly outside the clip is left before its ends are worked out:
// many of a zoomed view's records lie off the screen. One that starts in
// the clip is not looked at more closely: its start is one of its pixels.
std::optional<arrow_ends> shown_ends(const placed& p, float u, float v) {
    if (!may_show(p.x1, p.y1, p.x1, p.y1)) {
        const arrow_box box = box_of(p, u, v);
        if (!may_show(box.l, box.t, box.r, box.b)) return std::nullopt;
    }
    return arrow_ends_of(p, u, v);
}

}  // namespace

// A record's placement, box and ends are compiled into one body for each
// mode (flatten): calls and the passing of placed cost a repaint more than
// the arithmetic they carry. Inlining leaves every rounding as it was.
[[gnu::flatten]] std::optional<arrow_ends> plane_ends(float x1, float y1, float u, float v) {
    return shown_ends(plane_arrow(x1, y1), u, v);
}

[[gnu::flatten]] std::optional<arrow_ends> radial_ends(float x1, float y1, float u, float v) {
    return shown_ends(radial_arrow(x1, y1), u, v);
}

[[gnu::flatten]] std::optional<arrow_ends> polar_ends(float r, float angle, float u, float v) {
    if (!(r > rmin && r < rmax)) return std::nullopt;
    const direction d = direction_of(angle);
    return radial_ends(static_cast<float>(r * d.c * zoom), static_cast<float>(r * d.s * zoom), u,
                       v);
}

}  // namespace sagix
