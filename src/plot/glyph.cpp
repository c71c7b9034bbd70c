// Arrow glyphs. The start point, the tip and the pixel length are kept in
// single precision like the record values; everything derived from them is
// worked out in double and truncated only as it goes to the device. An arrow
// whose device coordinates are not all finite ints is not drawn at all.
#include "plot/glyph.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/state.h"
#include "platform/convert.h"
#include "platform/graphics.h"

namespace sagix {

// A zero sca or zoom divides by zero; IEEE arithmetic turns that into an
// infinity or NaN, which the margin, length and conversion tests then reject.
static_assert(std::numeric_limits<double>::is_iec559);

namespace {

constexpr double pi = 3.141592653589793;
constexpr float pi_f = 3.1415927410125732f;
constexpr float half_pi_f = 1.5707963705062866f;

// How one mode shapes its arrow around the shared steps.
struct shape {
    double circle_radius;  // start circle, pixels
    double head;           // length of each head stroke, pixels
    double half_angle;     // between the shaft and each stroke, seen from the tip
};

// The steps both modes share, from the start point in screen coordinates on.
// Every device coordinate is worked out before anything is drawn, so that an
// arrow with one that is not a finite int is left out whole.
void arrow(float x1, float y1, float u, float v, const shape& sh) {
    const double du = u, dv = v;
    const float r = static_cast<float>(std::sqrt(std::pow(du, 2) + std::pow(dv, 2)) * zoom);
    const float a = alfa(u, v);
    const float x2 = static_cast<float>(x1 + r * std::cos(double{a}) * veclen);
    const float y2 = static_cast<float>(y1 - r * std::sin(double{a}) * veclen);
    const double margin = static_cast<double>(zoom) * 5 / sca + 160;
    if (!(x1 > margin && x2 > margin)) return;
    if (!(r > vmin)) return;
    const double a_plus = a + sh.half_angle, a_minus = a - sh.half_angle;
    const std::optional<int> sx = trunc_int(x1), sy = trunc_int(y1);
    const std::optional<int> tx = trunc_int(x2), ty = trunc_int(y2);
    const std::optional<int> radius = spoint == 1 ? trunc_int(sh.circle_radius) : 0;
    const std::optional<int> ax = trunc_int(x2 + sh.head * std::cos(a_plus));
    const std::optional<int> ay = trunc_int(y2 - sh.head * std::sin(a_plus));
    const std::optional<int> bx = trunc_int(x2 + sh.head * std::cos(a_minus));
    const std::optional<int> by = trunc_int(y2 - sh.head * std::sin(a_minus));
    if (!(sx && sy && tx && ty && radius && ax && ay && bx && by)) return;
    if (spoint == 1) circle(*sx, *sy, *radius);
    line(*sx, *sy, *tx, *ty);
    line(*tx, *ty, *ax, *ay);
    line(*tx, *ty, *bx, *by);
}

}  // namespace

void ok(float x1, float y1, float u, float v) {
    const double z = zoom;
    const shape sh{arsize * 5.0 * z / sca, arsize * (z / sca * 20), 2.6179938779914944};
    arrow(static_cast<float>(orjx + static_cast<double>(x1) * zoom),
          static_cast<float>(orjy + static_cast<double>(y1) * zoom), u, v, sh);
}

void okr(float x1, float y1, float u, float v) {
    const double z = zoom;
    const shape sh{2 * z / sca, arsize * (z / sca), 2.41660973353061};
    arrow(static_cast<float>(400 + static_cast<double>(x1)),
          static_cast<float>(240 - static_cast<double>(y1)), u, v, sh);
}

float alfa(float u, float v) {
    if (u == 0) {
        float alfax = v > 0 ? half_pi_f : -half_pi_f;
        if (v == 0) alfax = 0;
        return alfax;
    }
    const float beta = static_cast<float>(std::atan(static_cast<double>(v) / u));
    float alfax = beta;
    if (alfax > 0 && u < 0) alfax = static_cast<float>(beta + pi);
    if (alfax < 0 && v > 0) alfax = static_cast<float>(beta + pi);
    if (v == 0 && u < 0) alfax = pi_f;
    return alfax;
}

}  // namespace sagix
