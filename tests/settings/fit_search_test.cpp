// The fit's view against a plain search written out here: every step works
// out every record's box and arrow from the record alone, nothing kept from
// one step to the next. Over many random fields in both modes the two give
// the same origin, scale and grid, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "plot/arrow_ends.h"
#include "settings/fit.h"
#include "settings/limits.h"
#include "state/state.h"
#include "support/fixture.h"

namespace sagix {
namespace {

// The test does not depend on zoom, so the same records stay in play at every step. Both radii are
// excluded: a record exactly at rmin or rmax is not drawn.
bool drawn(int k) {
    if (!std::isfinite(x[k]) || !std::isfinite(y[k]) || !std::isfinite(u[k]) ||
        !std::isfinite(v[k]))
        return false;
    if (u[k] == 0 && v[k] == 0) return false;
    return pln_rad != 1 || (x[k] > rmin && x[k] < rmax);
}

// Worked out in double, then rounded to float once, so the comparison with vmin is made on a
// float.
double screen_length(int k) {
    const double du = u[k], dv = v[k];
    return static_cast<float>(std::sqrt(du * du + dv * dv) * zoom);
}

// The radial angle is in degrees, and each product is rounded to float only after zoom is applied;
// the order matters for a match bit for bit.
placed start_of(int k) {
    if (pln_rad != 1) return plane_arrow(x[k], y[k]);
    const double a = y[k] * 0.017453292519943295;
    return radial_arrow(static_cast<float>(x[k] * std::cos(a) * zoom),
                        static_cast<float>(x[k] * std::sin(a) * zoom));
}

// Starts inside out, so x1 > x2 means that nothing was added. A NaN coordinate fails the
// comparisons in min and max and leaves the box as it was.
struct box {
    double x1 = INFINITY, y1 = INFINITY, x2 = -INFINITY, y2 = -INFINITY;
    void add(double px, double py) {
        x1 = std::min(x1, px), x2 = std::max(x2, px);
        y1 = std::min(y1, py), y2 = std::max(y2, py);
    }
};

box drawn_box() {
    box b;
    for (int k = 1; k + 1 < n; ++k) {
        if (!drawn(k) || !(screen_length(k) > vmin)) continue;
        const placed p = start_of(k);
        // drawn() has ruled out a zero vector and double holds the squares of even the smallest
        // floats, so rho is never 0 in the divisions below.
        const double du = u[k], dv = v[k], rho = std::sqrt(du * du + dv * dv);
        const double len = rho * zoom * veclen;
        // Screen y grows downwards, hence the minus on every vertical part.
        const double tx = p.x1 + len * (du / rho), ty = p.y1 - len * (dv / rho);
        const double r = spoint == 1 ? p.circle_radius : 0;
        b.add(p.x1 - r, p.y1 - r);
        b.add(p.x1 + r, p.y1 + r);
        b.add(tx, ty);
        const double a = std::atan2(dv, du);
        b.add(tx + p.head * std::cos(a + p.half_angle), ty - p.head * std::sin(a + p.half_angle));
        b.add(tx + p.head * std::cos(a - p.half_angle), ty - p.head * std::sin(a - p.half_angle));
    }
    return b;
}

// Both ends count: 176 to 623 and 16 to 463 are 448 pixels each way, so a box may span at most
// 447.
bool inside(double px, double py) {
    return px >= 176 && px <= 623 && py >= 16 && py <= 463;
}

// Tests the ends arrow_ends_of gives, not the box's own arithmetic; an arrow without ends counts
// as outside. With no arrow long enough this is true, so plain_fit rules out an empty box first.
bool every_arrow_inside() {
    for (int k = 1; k + 1 < n; ++k) {
        if (!drawn(k) || !(screen_length(k) > vmin)) continue;
        const std::optional<arrow_ends> e = arrow_ends_of(start_of(k), u[k], v[k]);
        if (!e) return false;
        if (!inside(e->sx - e->radius, e->sy - e->radius) ||
            !inside(e->sx + e->radius, e->sy + e->radius) || !inside(e->tx, e->ty) ||
            !inside(e->ax, e->ay) || !inside(e->bx, e->by))
            return false;
    }
    return true;
}

// Rounds a positive s up to two significant digits: 107.14 has unit 10, 10.714 goes up to 11,
// giving 110. The factor just under 1 keeps a value already at two digits from being pushed up by
// division error.
double next_two_digits(double s) {
    const double unit = std::pow(10.0, std::floor(std::log10(s)) - 1);
    return std::ceil(s / unit * (1 - 1e-12)) * unit;
}

// Refuses a scale whose derived floats would overflow: 480 / f does below about 1.4e-36, f * 5
// above about 6.8e37.
bool takes(double s) {
    const auto f = static_cast<float>(s);
    return std::isfinite(f) && f > 0 && 480 / f > 0 && std::isfinite(480 / f) &&
           std::isfinite(f * 5);
}

// An origin moved past the int range stays at its end; NaN gives 0.
int saturated(double d) {
    // NaN fails both comparisons below, so it needs its own test; the bounds come before the cast
    // because casting a double outside int is undefined.
    if (std::isnan(d)) return 0;
    if (d <= -2147483648.0) return std::numeric_limits<int>::min();
    if (d >= 2147483647.0) return std::numeric_limits<int>::max();
    return static_cast<int>(d);
}

// The view the fit should give: xsca is left alone when no scale is tried.
void plain_fit() {
    bool any = false;
    for (int k = 1; k + 1 < n; ++k) any = any || drawn(k);
    if (!any) return;
    // The trial scales below overwrite these, so they are kept for the case where no scale can be
    // tried.
    const float zoom0 = zoom, sca0 = sca, grid0 = gridsize;
    const int x0 = orjx, y0 = orjy;
    apply_scale(10);
    box d;
    for (int k = 1; k + 1 < n; ++k) {
        if (!drawn(k)) continue;
        const placed p = start_of(k);
        d.add(p.x1, p.y1);
        // A first estimate only: shafts without heads or circles, and arrows too short for vmin
        // still count.
        d.add(p.x1 + u[k] * double{zoom} * veclen, p.y1 - v[k] * double{zoom} * veclen);
    }
    // The radial centre stays at (400, 240), so the span is twice the farthest reach from it: x
    // from 300 to 450 gives 200.
    double span = pln_rad == 1 ? 2 * std::max({std::fabs(d.x1 - 400), std::fabs(d.x2 - 400),
                                               std::fabs(d.y1 - 240), std::fabs(d.y2 - 240)})
                               : std::max(d.x2 - d.x1, d.y2 - d.y1);
    span /= zoom;
    // Leaves the margin of a 448 pixel square in 480: a span of 100 becomes 107.14 and starts at
    // 110. A zero or endless span starts at 10.
    double s = next_two_digits(std::isfinite(span) && span > 0 ? span * 480 / 448 : 10);
    float tried = 0;
    for (int step = 0; step < 400 && takes(s); ++step) {
        tried = static_cast<float>(s);
        apply_scale(tried);
        const box b = drawn_box();
        bool fits = false;
        if (b.x1 <= b.x2) {
            if (pln_rad == 1) {
                fits = b.x1 >= 176 && b.x2 <= 623 && b.y1 >= 16 && b.y2 <= 463;
            } else if (b.x2 - b.x1 <= 447 && b.y2 - b.y1 <= 447) {
                // 399.5 is midway between 176 and 623. A box from 100 to 500 has its middle at
                // 300, so it moves by round(99.5) = 100 to lie from 200 to 600. The move stays
                // even if the check below rejects this scale.
                orjx = saturated(orjx + std::round(399.5 - (b.x1 + b.x2) / 2));
                orjy = saturated(orjy + std::round(239.5 - (b.y1 + b.y2) / 2));
                fits = true;
            }
        }
        if (fits && every_arrow_inside()) break;
        // The 2 percent makes sure the rounding reaches a larger scale: 10 goes to 11, 60 to 62.
        s = next_two_digits(s * 1.02);
    }
    // Still 0 only when the very first scale was refused. z_gridsize was not saved, so it is
    // worked out again from the restored values.
    if (tried == 0) {
        zoom = zoom0, sca = sca0, gridsize = grid0, orjx = x0, orjy = y0;
        update_z_gridsize();
        return;
    }
    // The last scale tried is kept even when the steps ran out before anything fitted.
    xsca = ysca = tried;
}

struct view {
    float zoom, sca, gridsize, z_gridsize, xsca, ysca;
    int orjx, orjy;
};

view now() {
    return {zoom, sca, gridsize, z_gridsize, xsca, ysca, orjx, orjy};
}

void put(const view& w) {
    zoom = w.zoom, sca = w.sca, gridsize = w.gridsize, z_gridsize = w.z_gridsize;
    xsca = w.xsca, ysca = w.ysca, orjx = w.orjx, orjy = w.orjy;
}

// Unlike ==, this tells 0 from -0 and accepts a NaN with the same bits.
bool same_bits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A value of any size from a thousandth to ten thousand, either sign, now
// and then a zero, an infinity or a NaN.
float value(std::mt19937& g) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double pick = unit(g);
    if (pick < 0.04) return 0;
    if (pick < 0.05) return std::numeric_limits<float>::infinity();
    if (pick < 0.06) return std::numeric_limits<float>::quiet_NaN();
    const double size = std::pow(10.0, -3 + 7 * unit(g));
    return static_cast<float>(unit(g) < 0.5 ? -size : size);
}

class FitSearch : public test::Sagix {};

TEST_F(FitSearch, GivesThePlainSearchsViewForRandomFieldsInBothModes) {
    std::mt19937 g(20261224);
    std::uniform_int_distribution<int> count(0, 120), factor(1, 9), coin(0, 1), offset(-3000, 3000);
    int fitted = 0;
    for (int field = 0; field < 3000; ++field) {
        reset_state();
        pln_rad = field % 2;
        arsize = factor(g), veclen = factor(g), spoint = static_cast<signed char>(coin(g));
        y_up = coin(g) == 1;
        orjx = offset(g), orjy = offset(g);
        if (coin(g) == 1) vmin = static_cast<float>(std::fabs(value(g)));
        if (pln_rad == 1 && coin(g) == 1) rmin = static_cast<float>(std::fabs(value(g)));
        // Fields of one size of number, and fields that mix sizes.
        const bool mixed = coin(g) == 1;
        // Sizes run from 1e-4 to 1e4; as 9 is odd, every 18 fields pair each size with both modes.
        const float size = static_cast<float>(std::pow(10.0, field % 9 - 4));
        std::uniform_real_distribution<float> near(-size, size);
        clear_store();
        for (int r = count(g); r > 0; --r) {
            auto one = [&] { return mixed ? value(g) : near(g); };
            // Slot n - 1 is the first free one, since n stays two above the number of records.
            x[n - 1] = one(), y[n - 1] = one(), u[n - 1] = one(), v[n - 1] = one();
            ++n;
        }
        const view before = now();
        plain_fit();
        const view expected = now();
        // Both searches must start from the same view, because the origin and the old scale feed
        // into the result.
        put(before);
        fit_records();
        const view got = now();
        fitted += !same_bits(expected.zoom, before.zoom);
        EXPECT_TRUE(same_bits(got.zoom, expected.zoom) && same_bits(got.sca, expected.sca) &&
                    same_bits(got.gridsize, expected.gridsize) &&
                    same_bits(got.z_gridsize, expected.z_gridsize) &&
                    same_bits(got.xsca, expected.xsca) && same_bits(got.ysca, expected.ysca) &&
                    got.orjx == expected.orjx && got.orjy == expected.orjy)
            << "field " << field << ": zoom " << got.zoom << " against " << expected.zoom
            << ", origin (" << got.orjx << ", " << got.orjy << ") against (" << expected.orjx
            << ", " << expected.orjy << ")";
    }
    EXPECT_GT(fitted, 2000);  // most fields do move the view
}

}  // namespace
}  // namespace sagix
