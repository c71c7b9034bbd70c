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
// changes, worked out once: its length in data units, in RADIAL the cos and
// sin of its angle, and the directions of its head strokes, those only when
// first needed and kept apart (few records need them: the table stays small
// enough for memory the program has already touched).
struct shape {
    int k;
    int turned;  // the strokes' directions in turns, or -1
    bool shown;  // at the current view: drawn at all
    double rho;
    double cos_y, sin_y;
    double tx, ty;  // at the current view: where its tip is
};

struct strokes {
    double cos_plus, sin_plus, cos_minus, sin_minus;
};

// The search's records, and the strokes of those that needed them.
struct records {
    std::vector<shape> all;
    std::vector<strokes> turns;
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
    shape r{k, -1, false, std::sqrt(du * du + dv * dv), 1, 0, 0, 0};
    if (pln_rad == 1) {
        const double a = y[k] * per_degree;
        r.cos_y = std::cos(a), r.sin_y = std::sin(a);
    }
    return r;
}

// The drawable records, in their order.
std::vector<shape> shapes() {
    std::vector<shape> all;
    all.reserve(static_cast<std::size_t>(std::min(n, slots)));
    for (int k = 1; k + 1 < n && k < slots; ++k)
        if (drawable(k)) all.push_back(shape_of(k));
    return all;
}

const strokes& turn(std::vector<strokes>& turns, shape& r, double half) {
    if (r.turned < 0) {
        const double a = std::atan2(double{v[r.k]}, double{u[r.k]});
        r.turned = static_cast<int>(turns.size());
        turns.push_back(
            {std::cos(a + half), std::sin(a + half), std::cos(a - half), std::sin(a - half)});
    }
    return turns[static_cast<std::size_t>(r.turned)];
}

// The screen box of everything the records draw, for the current view. A
// point that is not a number changes nothing, so the box is the least and
// the greatest of the others, in whatever order they come.
struct extent {
    double x1 = INFINITY, y1 = INFINITY, x2 = -INFINITY, y2 = -INFINITY;
    void add(double px, double py) {
        x1 = std::min(x1, px), x2 = std::max(x2, px);
        y1 = std::min(y1, py), y2 = std::max(y2, py);
    }
    bool empty() const { return !(x1 <= x2); }
    bool holds(double px, double py, double reach) const {
        return px - reach > x1 && px + reach < x2 && py - reach > y1 && py + reach < y2;
    }
};

// The record's start circle and tip, kept for its head.
void add_body(extent& e, shape& sh) {
    const placed p = place(sh);
    const double du = u[sh.k], dv = v[sh.k], rho = sh.rho;
    const double len = rho * zoom * veclen, c = du / rho, s = dv / rho;
    sh.tx = p.x1 + len * c, sh.ty = p.y1 - len * s;
    const double r = spoint == 1 ? p.circle_radius : 0;
    e.add(p.x1 - r, p.y1 - r);
    e.add(p.x1 + r, p.y1 + r);
    e.add(sh.tx, sh.ty);
}

// A stroke ends at the tip plus the head's length times a cos or sin, which
// is at most 1 in size: rounded, its end lies between tip - |head| and tip +
// |head| rounded, so a head wholly inside the box cannot change it.
void add_head(extent& e, std::vector<strokes>& turns, shape& sh, const placed& p) {
    if (e.holds(sh.tx, sh.ty, std::fabs(p.head))) return;
    const strokes& d = turn(turns, sh, p.half_angle);
    e.add(sh.tx + p.head * d.cos_plus, sh.ty - p.head * d.sin_plus);
    e.add(sh.tx + p.head * d.cos_minus, sh.ty - p.head * d.sin_minus);
}

// The drawn records' box for the current view; empty when none is drawn.
// The heads come after the bodies, against the box those make; every head
// has the same length and angle, whatever its start.
extent records_extent(records& drawn) {
    extent e;
    const shape* first = nullptr;
    for (shape& r : drawn.all) {
        r.shown = rho_pixels(r) > vmin;
        if (!r.shown) continue;
        add_body(e, r);
        if (!first) first = &r;
    }
    if (!first) return e;
    const placed p = place(*first);
    for (shape& r : drawn.all)
        if (r.shown) add_head(e, drawn.turns, r, p);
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
    records drawn{shapes(), {}};
    const std::vector<shape>& all = drawn.all;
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
        const extent e = records_extent(drawn);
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
