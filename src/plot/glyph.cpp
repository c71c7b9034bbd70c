// Arrow glyphs, drawn from the ends worked out in arrow_ends.cpp.
#include "plot/glyph.h"

#include <cmath>
#include <optional>

#include "platform/graphics.h"
#include "plot/arrow_ends.h"
#include "state/state.h"

namespace sagix {

namespace {

constexpr double pi = 3.141592653589793;
constexpr float pi_f = 3.1415927410125732f;
constexpr float half_pi_f = 1.5707963705062866f;

void draw(const std::optional<arrow_ends>& e) {
    // An empty result draws nothing, so ok and okr need no check of their own.
    if (e) arrow(*e);
}

}  // namespace

void ok(float x1, float y1, float u, float v) {
    draw(plane_ends(x1, y1, u, v));
}

void okr(float x1, float y1, float u, float v) {
    draw(radial_ends(x1, y1, u, v));
}

float alfa(float u, float v) {
    // Kept apart because the quotient below would divide by zero.
    if (u == 0) {
        float alfax = v > 0 ? half_pi_f : -half_pi_f;
        if (v == 0) alfax = 0;
        return alfax;
    }
    const float beta = static_cast<float>(std::atan(static_cast<double>(v) / u));
    float alfax = beta;
    // atan cannot tell opposite vectors apart: (-1, -1) gives 45 degrees like (1, 1), and half a
    // turn makes it 225.
    if (alfax > 0 && u < 0) alfax = static_cast<float>(beta + pi);
    // A negative beta with v above zero means u is negative: (-1, 1) goes from -45 to 135 degrees,
    // while (1, -1) stays at -45.
    if (alfax < 0 && v > 0) alfax = static_cast<float>(beta + pi);
    // Here beta is zero, which neither test above catches.
    if (v == 0 && u < 0) alfax = pi_f;
    return alfax;
}

}  // namespace sagix
