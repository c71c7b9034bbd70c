// Replaying the device's calls into cairo. cairo keeps coordinates in 24.8
// fixed point, so nothing reaches it far beyond the clip: lines are cut to
// it, bars clamped to it, and a circle too large for an arc is drawn as the
// polyline of its visible part.
#include "export/vector.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/graphics.h"

namespace sagix {

namespace {

constexpr double two_pi = 6.283185307179586;
constexpr long long largest_arc = 1 << 16;  // radius beyond which a circle is a polyline

cairo_status_t write_to(void* out, const unsigned char* data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<std::FILE*>(out)) == length
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

// The font: each glyph an em square of 8 x 8 dots, its origin at the top
// left of its cell, so text stands where outtextxy puts it.
cairo_status_t font_init(cairo_scaled_font_t*, cairo_t*, cairo_font_extents_t* e) {
    e->ascent = 0;
    e->descent = 1;
    e->height = 1;
    e->max_x_advance = 1;
    e->max_y_advance = 0;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t render_glyph(cairo_scaled_font_t*, unsigned long glyph, cairo_t* cr,
                            cairo_text_extents_t* e) {
    const unsigned char* rows = font8x8[glyph & 0xFF];
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8;) {
            if (!(rows[row] & (0x80u >> col))) {
                ++col;
                continue;
            }
            int end = col;
            while (end < 8 && rows[row] & (0x80u >> end)) ++end;
            cairo_rectangle(cr, col / 8.0, row / 8.0, (end - col) / 8.0, 1 / 8.0);
            col = end;
        }
    cairo_fill(cr);
    e->x_advance = 1;
    return CAIRO_STATUS_SUCCESS;
}

// The characters the font draws besides ASCII, with their code page 437 cells.
struct cell_of {
    unsigned long unicode;
    unsigned char cell;
};
constexpr cell_of extra_cells[] = {{0x2302, 127}, {0x3B1, 0xE0}, {0x398, 0xE9}};

cairo_status_t to_glyph(cairo_scaled_font_t*, unsigned long unicode, unsigned long* glyph) {
    *glyph = unicode < 127 ? unicode : '?';
    for (const cell_of& c : extra_cells)
        if (c.unicode == unicode) *glyph = c.cell;
    return CAIRO_STATUS_SUCCESS;
}

cairo_font_face_t* device_font() {
    static cairo_font_face_t* face = [] {
        cairo_font_face_t* f = cairo_user_font_face_create();
        cairo_user_font_face_set_init_func(f, font_init);
        cairo_user_font_face_set_render_glyph_func(f, render_glyph);
        cairo_user_font_face_set_unicode_to_glyph_func(f, to_glyph);
        return f;
    }();
    return face;
}

// The device's text bytes as UTF-8, for the picture's text to read as it shows.
std::string utf8_of(const std::string& bytes) {
    std::string out;
    for (const unsigned char b : bytes) {
        unsigned long u = b < 127 ? b : '?';
        for (const cell_of& c : extra_cells)
            if (c.cell == b) u = c.unicode;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | u >> 6);
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | u >> 12);
            out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

struct box {
    long long l, t, r, b;
};

box meet(const box& p, const box& q) {
    return {std::max(p.l, q.l), std::max(p.t, q.t), std::min(p.r, q.r), std::min(p.b, q.b)};
}

bool empty(const box& k) {
    return k.l > k.r || k.t > k.b;
}

// The pixels a call may reach.
box reach(const drawn& d) {
    const long long a = d.a, b = d.b, c = d.c, e = d.d;
    switch (d.kind) {
        case drawn::shape::bar:
        case drawn::shape::line:
            return {std::min(a, c), std::min(b, e), std::max(a, c), std::max(b, e)};
        case drawn::shape::circle:
            return {a - c, b - c, a + c, b + c};
        case drawn::shape::text:
            return {a, b, a + 8 * e - 1, b + 7};
        case drawn::shape::pixel:
            break;
    }
    return {a, b, a, b};
}

// The segment p-q cut to k (Liang and Barsky); false when none of it lies there.
bool cut(double& px, double& py, double& qx, double& qy, const box& k) {
    const double dx = qx - px, dy = qy - py;
    double lo = 0, hi = 1;
    const double pk[4] = {-dx, dx, -dy, dy};
    const double qk[4] = {px - k.l, k.r + 1.0 - px, py - k.t, k.b + 1.0 - py};
    for (int s = 0; s < 4; ++s) {
        if (pk[s] == 0) {
            if (qk[s] < 0) return false;
            continue;
        }
        const double t = qk[s] / pk[s];
        if (pk[s] < 0)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
    }
    if (lo > hi) return false;
    qx = px + hi * dx, qy = py + hi * dy;
    px += lo * dx, py += lo * dy;
    return true;
}

class replay {
   public:
    // Screen coordinates become the picture's by taking area's corner off
    // each, rather than by a transformation that every path would carry.
    replay(cairo_t* cr, const box& area, const std::vector<std::string>& texts)
        : cr_(cr), area_(area), ox_(area.l), oy_(area.t), texts_(texts) {}

    void draw(const drawn& d) {
        const box clip = meet(area_, {d.clip.l, d.clip.t, d.clip.r, d.clip.b});
        if (empty(meet(clip, reach(d)))) return;
        const bool stroked = d.kind == drawn::shape::line || d.kind == drawn::shape::circle;
        // Strokes of one colour run into one path: a figure's, or the grid's.
        if (!stroked || !same_run(d, clip)) finish_path();
        if (!same_clip(clip)) set_clip(clip);
        if (d.colour != colour_) set_colour(d.colour);
        switch (d.kind) {
            case drawn::shape::bar:
                return fill_box(meet(clip, reach(d)));
            case drawn::shape::pixel:
                return fill_box(reach(d));
            case drawn::shape::text:
                cairo_move_to(cr_, d.a - ox_, d.b - oy_);
                cairo_show_text(cr_, utf8_of(texts_[d.c]).c_str());
                return;
            case drawn::shape::line:
                add_line(d.a + 0.5, d.b + 0.5, d.c + 0.5, d.d + 0.5, clip);
                break;
            case drawn::shape::circle:
                add_circle(d.a + 0.5, d.b + 0.5, d.c, clip);
                break;
        }
        path_open_ = true;
        figure_ = d.figure;
    }

    void finish_path() {
        if (path_open_) cairo_stroke(cr_);
        path_open_ = false;
    }

    void end() {
        finish_path();
        if (clipped_) cairo_restore(cr_);
    }

   private:
    bool same_clip(const box& k) const {
        return clipped_ && k.l == clip_.l && k.t == clip_.t && k.r == clip_.r && k.b == clip_.b;
    }
    bool same_run(const drawn& d, const box& clip) const {
        return path_open_ && d.figure == figure_ && d.colour == colour_ && same_clip(clip);
    }

    void set_clip(const box& k) {
        if (clipped_) cairo_restore(cr_);
        cairo_save(cr_);
        cairo_rectangle(cr_, k.l - ox_, k.t - oy_, k.r - k.l + 1, k.b - k.t + 1);
        cairo_clip(cr_);
        clip_ = k;
        clipped_ = true;
        colour_ = -1;  // the colour went with the restored state
    }

    void set_colour(int c) {
        const std::uint32_t rgb = palette[c & 15];
        cairo_set_source_rgb(cr_, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0,
                             (rgb & 0xFF) / 255.0);
        colour_ = c;
    }

    void fill_box(const box& k) {
        cairo_rectangle(cr_, static_cast<double>(k.l - ox_), static_cast<double>(k.t - oy_),
                        static_cast<double>(k.r - k.l + 1), static_cast<double>(k.b - k.t + 1));
        cairo_fill(cr_);
    }

    // Both end pixels are drawn: square caps reach half a pixel past the
    // centres. A line of one point is a square, which SVG readers draw only
    // for a path of some length, so it is given 1/32 of a pixel (cairo keeps
    // 1/256).
    void add_line(double px, double py, double qx, double qy, const box& clip) {
        const box room{clip.l - 2, clip.t - 2, clip.r + 2, clip.b + 2};
        if (px == qx && py == qy) px -= 1 / 64.0, qx += 1 / 64.0;
        if (!cut(px, py, qx, qy, room)) return;
        cairo_move_to(cr_, px - ox_, py - oy_);
        cairo_line_to(cr_, qx - ox_, qy - oy_);
    }

    void add_circle(double cx, double cy, long long r, const box& clip) {
        if (r < 0) return;
        if (r == 0) return add_line(cx, cy, cx, cy, clip);
        if (r <= largest_arc) return add_curves(cx - ox_, cy - oy_, static_cast<double>(r));
        // The arc seen from the centre between the clip's corners, in steps
        // whose chords stay within a tenth of a pixel of the circle.
        const double mid =
            std::atan2((clip.t + clip.b + 1) / 2.0 - cy, (clip.l + clip.r + 1) / 2.0 - cx);
        double lo = 0, hi = 0;
        for (const double corner_x : {clip.l - 1.0, clip.r + 2.0})
            for (const double corner_y : {clip.t - 1.0, clip.b + 2.0}) {
                double a = std::atan2(corner_y - cy, corner_x - cx) - mid;
                a = std::remainder(a, two_pi);
                lo = std::min(lo, a), hi = std::max(hi, a);
            }
        const double radius = static_cast<double>(r), step = std::sqrt(0.8 / radius);
        const int steps = static_cast<int>(std::ceil((hi - lo) / step));
        double px = cx + radius * std::cos(mid + lo), py = cy + radius * std::sin(mid + lo);
        for (int k = 1; k <= steps; ++k) {
            const double a = mid + lo + (hi - lo) * k / steps;
            const double qx = cx + radius * std::cos(a), qy = cy + radius * std::sin(a);
            add_line(px, py, qx, qy, clip);
            px = qx, py = qy;
        }
    }

    // A circle as few Bezier curves as keep within a twentieth of a pixel of
    // it (an arc of angle a strays by about r (a / 2.44)^6), its points on
    // an eighth of a pixel: cairo's own arc takes at least four curves and
    // prints every point to six decimals, in a picture that has thousands.
    void add_curves(double cx, double cy, double r) {
        const int n = std::max(2, static_cast<int>(std::ceil(4 * std::pow(r / 185, 1 / 6.0))));
        const double step = two_pi / n, h = 4.0 / 3 * std::tan(step / 4) * r;
        const auto eighth = [](double v) { return std::round(v * 8) / 8; };
        cairo_new_sub_path(cr_);
        cairo_move_to(cr_, cx + r, cy);
        for (int k = 0; k < n; ++k) {
            const double a = step * k, b = step * (k + 1);
            const double ex = k + 1 == n ? cx + r : eighth(cx + r * std::cos(b));
            const double ey = k + 1 == n ? cy : eighth(cy + r * std::sin(b));
            cairo_curve_to(cr_, eighth(cx + r * std::cos(a) - h * std::sin(a)),
                           eighth(cy + r * std::sin(a) + h * std::cos(a)),
                           eighth(ex + h * std::sin(b)), eighth(ey - h * std::cos(b)), ex, ey);
        }
        cairo_close_path(cr_);
    }

    cairo_t* cr_;
    box area_;
    long long ox_, oy_;
    const std::vector<std::string>& texts_;
    box clip_{};
    bool clipped_ = false;
    bool path_open_ = false;
    int figure_ = 0;
    int colour_ = -1;
};

cairo_surface_t* surface_for(vector_format format, std::FILE* out, double w, double h) {
    if (format == vector_format::pdf)
        return cairo_pdf_surface_create_for_stream(write_to, out, w, h);
    cairo_surface_t* s = cairo_svg_surface_create_for_stream(write_to, out, w, h);
    cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
    return s;
}

}  // namespace

bool put_vector(std::FILE* out, vector_format format, const scene& s, const clip_rect& area) {
    const double w = area.r - area.l + 1, h = area.b - area.t + 1;
    cairo_surface_t* surface = surface_for(format, out, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_width(cr, 1);
    // Before it writes the page cairo flattens every stroke to find what it
    // covers, into segments within the tolerance of the curve; the file's
    // curves are written as curves whatever it is. A whole unit flattens the
    // start circles into far fewer segments than cairo's tenth (the SVG
    // takes an eighth fewer instructions, the PDF a fifth fewer); from two
    // units on, cairo's pen for the one-unit line has a single vertex and
    // the PDF loses its strokes.
    cairo_set_tolerance(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_font_face(cr, device_font());
    cairo_set_font_size(cr, 8);
    replay painter(cr, {area.l, area.t, area.r, area.b}, s.texts);
    for (const drawn& d : s.calls) painter.draw(d);
    painter.end();
    cairo_show_page(cr);
    const bool drawn_ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn_ok && written;
}

}  // namespace sagix
