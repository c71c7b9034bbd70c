// The scale a fit takes is the smallest number of two significant digits at
// which every drawn record fits: a scale the rows can show as typed, and one
// that gives the grid round divisions. The sizes of the heads and start
// circles follow the scale as they do for a typed one, so the fit is sought
// by steps from the scale the records' starts and tips alone would need, and
// each candidate is checked with the arrows as they would be drawn.
#include "settings/fit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/convert.h"
#include "plot/arrow_ends.h"
#include "plot/field.h"
#include "settings/limits.h"
#include "state/state.h"

namespace sagix {

namespace {

constexpr int margin = 16;              // pixels kept free inside each edge
constexpr int left = 160, right = 639;  // the plot area's columns
constexpr int top = 0, bottom = 479;    // and rows
constexpr double per_degree = 0.017453292519943295;
constexpr int max_steps = 400;

bool drawable(int k) {
    if (!std::isfinite(x[k]) || !std::isfinite(y[k]) || !std::isfinite(u[k]) ||
        !std::isfinite(v[k]))
        return false;
    if (u[k] == 0 && v[k] == 0) return false;
    return pln_rad != 1 || (x[k] > rmin && x[k] < rmax);
}

// What the search needs of a drawable record that no scale or origin
// changes, worked out once: its length in data units, the directions of its
// head strokes, and in RADIAL the cos and sin of its angle.
struct shape {
    int k;
    double rho;
    double cos_plus, sin_plus, cos_minus, sin_minus;
    double cos_y, sin_y;
};

// The record's length on the screen, as the glyphs test it against vmin.
double rho_pixels(const shape& r) {
    return static_cast<float>(r.rho * zoom);
}

// The record's start as the glyphs place it, for the current view.
placed place(const shape& r) {
    const int k = r.k;
    if (pln_rad != 1) return plane_arrow(x[k], y[k]);
    return radial_arrow(static_cast<float>(x[k] * r.cos_y * zoom),
                        static_cast<float>(x[k] * r.sin_y * zoom));
}

// Record k's shape, its head strokes aside.
shape shape_of(int k) {
    const double du = u[k], dv = v[k];
    shape r{k, std::sqrt(du * du + dv * dv), 0, 0, 0, 0, 1, 0};
    if (pln_rad == 1) {
        const double a = y[k] * per_degree;
        r.cos_y = std::cos(a), r.sin_y = std::sin(a);
    }
    return r;
}

// The drawable records, in their order, with their head strokes.
std::vector<shape> shapes() {
    std::vector<shape> all;
    double half = 0;
    for (int k = 1; k + 1 < n && k < slots; ++k) {
        if (!drawable(k)) continue;
        shape r = shape_of(k);
        if (all.empty()) half = place(r).half_angle;
        const double a = std::atan2(double{v[k]}, double{u[k]});
        r.cos_plus = std::cos(a + half), r.sin_plus = std::sin(a + half);
        r.cos_minus = std::cos(a - half), r.sin_minus = std::sin(a - half);
        all.push_back(r);
    }
    return all;
}

// The screen box of everything record k draws, for the current view.
struct extent {
    double x1 = INFINITY, y1 = INFINITY, x2 = -INFINITY, y2 = -INFINITY;
    void add(double px, double py) {
        x1 = std::min(x1, px), x2 = std::max(x2, px);
        y1 = std::min(y1, py), y2 = std::max(y2, py);
    }
    bool empty() const { return !(x1 <= x2); }
};

void add_record(extent& e, const shape& sh) {
    const placed p = place(sh);
    const double du = u[sh.k], dv = v[sh.k], rho = sh.rho;
    const double len = rho * zoom * veclen, c = du / rho, s = dv / rho;
    const double tx = p.x1 + len * c, ty = p.y1 - len * s;
    const double r = spoint == 1 ? p.circle_radius : 0;
    e.add(p.x1 - r, p.y1 - r);
    e.add(p.x1 + r, p.y1 + r);
    e.add(tx, ty);
    e.add(tx + p.head * sh.cos_plus, ty - p.head * sh.sin_plus);
    e.add(tx + p.head * sh.cos_minus, ty - p.head * sh.sin_minus);
}

// The drawn records' box for the current view; empty when none is drawn.
extent records_extent(const std::vector<shape>& all) {
    extent e;
    for (const shape& r : all)
        if (rho_pixels(r) > vmin) add_record(e, r);
    return e;
}

// Up to the next number of two significant digits above s.
double round_up(double s) {
    const double unit = std::pow(10.0, std::floor(std::log10(s)) - 1);
    return std::ceil(s / unit * (1 - 1e-12)) * unit;
}

// A scale the view can take: its zoom and sca finite and above 0, as for a
// typed one.
bool usable(double s) {
    const auto f = static_cast<float>(s);
    return std::isfinite(f) && f > 0 && 480 / f > 0 && std::isfinite(480 / f) &&
           std::isfinite(f * 5);
}

// The scale the view was last given.
float applied = 0;

void set_scale(double s) {
    applied = static_cast<float>(s);
    apply_scale(applied);
}

// Whether every record drawn at the current view is drawn whole inside the
// margins, as the glyphs place it.
bool all_inside(const std::vector<shape>& all) {
    for (const shape& r : all) {
        if (!(rho_pixels(r) > vmin)) continue;
        const std::optional<arrow_ends> e = arrow_ends_of(place(r), u[r.k], v[r.k]);
        if (!e) return false;
        for (const auto& [px, py] :
             {std::pair{e->sx - e->radius, e->sy - e->radius},
              std::pair{e->sx + e->radius, e->sy + e->radius}, std::pair{e->tx, e->ty},
              std::pair{e->ax, e->ay}, std::pair{e->bx, e->by}})
            if (px < left + margin || px > right - margin || py < top + margin ||
                py > bottom - margin)
                return false;
    }
    return true;
}

// Centres the box in PLANE; in RADIAL only tells whether it fits about the
// fixed centre.
bool place_extent(const extent& e) {
    const double room = right - left - 2 * margin;
    if (pln_rad == 1) {
        return e.x1 >= left + margin && e.x2 <= right - margin && e.y1 >= top + margin &&
               e.y2 <= bottom - margin;
    }
    if (e.x2 - e.x1 > room || e.y2 - e.y1 > room) return false;
    const double mid_x = (left + right) / 2.0, mid_y = (top + bottom) / 2.0;
    orjx = trunc_sat(orjx + std::round(mid_x - (e.x1 + e.x2) / 2));
    orjy = trunc_sat(orjy + std::round(mid_y - (e.y1 + e.y2) / 2));
    return true;
}

}  // namespace

void fit_records() {
    const std::vector<shape> all = shapes();
    if (all.empty()) return;
    const float held_zoom = zoom, held_sca = sca, held_grid = gridsize;
    const int held_x = orjx, held_y = orjy;
    // The box at scale 10, heads and circles aside, gives the scale to begin
    // from; about the fixed centre in RADIAL.
    set_scale(10);
    extent d;
    for (const shape& r : all) {
        const int k = r.k;
        const placed p = place(r);
        d.add(p.x1, p.y1);
        d.add(p.x1 + u[k] * double{zoom} * veclen, p.y1 - v[k] * double{zoom} * veclen);
    }
    double span = std::max(d.x2 - d.x1, d.y2 - d.y1);
    if (pln_rad == 1)
        span = 2 * std::max({std::fabs(d.x1 - 400), std::fabs(d.x2 - 400), std::fabs(d.y1 - 240),
                             std::fabs(d.y2 - 240)});
    span /= zoom;
    double s = round_up(std::isfinite(span) && span > 0 ? span * 480 / (480 - 2 * margin) : 10);
    bool set = false;
    for (int step = 0; step < max_steps && usable(s); ++step) {
        set_scale(s);
        set = true;
        const extent e = records_extent(all);
        if (!e.empty() && place_extent(e) && all_inside(all)) break;
        s = round_up(s * 1.02);
    }
    if (!set) {
        zoom = held_zoom, sca = held_sca, gridsize = held_grid, orjx = held_x, orjy = held_y;
        update_z_gridsize();
        return;
    }
    xsca = ysca = applied;
    show_scale_rows();
}

bool any_record_in_view() {
    for (int k = 1; k + 1 < n && k < slots; ++k) {
        if (!drawable(k)) continue;
        const shape r = shape_of(k);
        if (!(rho_pixels(r) > vmin)) continue;
        const std::optional<arrow_ends> e = arrow_ends_of(place(r), u[k], v[k]);
        if (!e) continue;
        for (const auto& [px, py] : {std::pair{e->sx, e->sy}, std::pair{e->tx, e->ty}})
            if (px >= left && px <= right && py >= top && py <= bottom) return true;
    }
    return false;
}

void fit_view() {
    fit_records();
    repaint();
}

void toggle_y_up() {
    y_up = !y_up;
    repaint();
}

}  // namespace sagix
