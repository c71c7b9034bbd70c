#include "plot/arrow_ends.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "bench/field.h"
#include "plot/field.h"
#include "plot/glyph.h"
#include "state/state.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using ArrowEnds = test::Sagix;

// The arrow as it has always been worked out: direction through alfa, tip
// and strokes through cos and sin. Everything else is checked against this.
std::optional<arrow_ends> reference(bool radial, float x1, float y1, float u, float v) {
    const double z = zoom;
    double circle_radius = arsize * 5.0 * z / sca, head = arsize * (z / sca * 20);
    double half_angle = 2.6179938779914944;
    if (radial) {
        circle_radius = 2 * z / sca, head = arsize * (z / sca), half_angle = 2.41660973353061;
        x1 = static_cast<float>(400 + static_cast<double>(x1));
        y1 = static_cast<float>(240 - static_cast<double>(y1));
    } else {
        x1 = static_cast<float>(orjx + static_cast<double>(x1) * zoom);
        y1 = static_cast<float>(orjy + static_cast<double>(y1) * zoom);
    }
    const double du = u, dv = v;
    const float r = static_cast<float>(std::sqrt(std::pow(du, 2) + std::pow(dv, 2)) * zoom);
    const float a = alfa(u, v);
    const float x2 = static_cast<float>(x1 + r * std::cos(double{a}) * veclen);
    const float y2 = static_cast<float>(y1 - r * std::sin(double{a}) * veclen);
    const double margin = static_cast<double>(zoom) * 5 / sca + 160;
    if (!(x1 > margin && x2 > margin)) return std::nullopt;
    if (!(r > vmin)) return std::nullopt;
    const double ap = a + half_angle, am = a - half_angle;
    const double vals[] = {x1,
                           y1,
                           spoint == 1 ? circle_radius : 0,
                           x2,
                           y2,
                           x2 + head * std::cos(ap),
                           y2 - head * std::sin(ap),
                           x2 + head * std::cos(am),
                           y2 - head * std::sin(am)};
    int t[9];
    for (int k = 0; k < 9; ++k) {
        if (!(vals[k] > -2147483649.0 && vals[k] < 2147483648.0)) return std::nullopt;
        t[k] = static_cast<int>(vals[k]);
    }
    return arrow_ends{t[0], t[1], spoint == 1, t[2], t[3], t[4], t[5], t[6], t[7], t[8]};
}

placed place(bool radial, float x1, float y1) {
    return radial ? radial_arrow(x1, y1) : plane_arrow(x1, y1);
}

struct view {
    float zoom, sca;
    int arsize, veclen, orjx, orjy;
    signed char spoint;
    float vmin;
};

void set_view(const view& w) {
    zoom = w.zoom, sca = w.sca, arsize = w.arsize, veclen = w.veclen;
    orjx = w.orjx, orjy = w.orjy, spoint = w.spoint, vmin = w.vmin;
}

// The start view and its neighbours, odd and extreme ones, negative sca and
// vmin among them.
const view views[] = {
    {48, 50, 4, 1, 160, 0, 1, 0},         {48, 50, 4, 1, 160, 0, 0, -1},
    {48, 50, 1, 9, 400, 240, 1, 0},       {48, 50, 9, 3, 173, -33, 1, 0},
    {96, 50, 4, 1, 100, 50, 1, 0},        {7.3f, 3, 2, 5, 300, 300, 1, -1},
    {1, 127.5f, 4, 1, 160, 0, 1, 0},      {1000, 1000, 4, 2, -4000, 9000, 1, 0},
    {0.37f, 0.01f, 3, 1, 250, 200, 1, 0}, {48, -50, 4, 1, 160, 0, 1, 0},
    {-48, 50, 4, 1, 600, 400, 1, -1e9f},  {12345.678f, 777, 5, 7, 161, 479, 0, 2.5f},
};

// Records whose ends land on integers: on the lattice of the start view and
// along the axes, where the float angles of alfa make the trig way miss the
// integer by a hair in either direction; and alfa's blind spot.
std::vector<std::array<float, 4>> lattice_records() {
    std::vector<std::array<float, 4>> out;
    const float steps[] = {0, 1, -1, 0.5f, -0.5f, 0.25f, 2, -3, 1.0f / 48, -5.0f / 48, 0.75f};
    for (float px : {2.0f, 4.0f / 48, 5.0f / 48, 3.5f, 96.0f, -236.0f})
        for (float py : {3.0f, 0.0f, -40.0f, 5.0f / 48})
            for (float pu : steps)
                for (float pv : steps) out.push_back({px, py, pu, pv});
    // Left, with a v so small that alfa's atan rounds to zero: drawn to the right.
    for (float pv : {1e-45f, -1e-45f, 3e-39f}) out.push_back({2, 3, -4, pv});
    return out;
}

// Uniform values over the plot area and beyond, some very short and very long
// vectors, and raw bit patterns: NaN, infinities and subnormals.
std::vector<std::array<float, 4>> random_records(unsigned seed, int count) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> pos(-20, 500), comp(-3, 3), tiny(-1e-6f, 1e-6f);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::vector<std::array<float, 4>> out;
    for (int k = 0; k < count; ++k) {
        switch (k % 8) {
            case 0:
                out.push_back({pos(gen), pos(gen), std::bit_cast<float>(bits(gen)),
                               std::bit_cast<float>(bits(gen))});
                break;
            case 1:
                out.push_back({pos(gen), pos(gen), tiny(gen), comp(gen)});
                break;
            case 2:
                out.push_back({pos(gen) / 50, pos(gen) / 50, comp(gen) * 40, comp(gen)});
                break;
            default:
                out.push_back({pos(gen) / 50, pos(gen) / 50, comp(gen), comp(gen)});
        }
    }
    return out;
}

std::vector<std::array<float, 4>> field_records() {
    std::vector<std::array<float, 4>> out;
    bench::load_field();
    for (int k = 1; k + 1 < n; ++k) out.push_back({x[k], y[k], u[k], v[k]});
    return out;
}

struct tally {
    long arrows = 0, sure = 0;
};

// Every record of the table in both modes under every view: the ends drawn
// are the reference's, and so are those of every rotation that is sure.
template <class Views>
tally compare(const std::vector<std::array<float, 4>>& records, const Views& which) {
    tally t;
    for (const view& w : which) {
        set_view(w);
        for (bool radial : {false, true}) {
            for (const auto& rec : records) {
                const auto want = reference(radial, rec[0], rec[1], rec[2], rec[3]);
                const placed p = place(radial, rec[0], rec[1]);
                const rotated fast = rotated_ends(p, rec[2], rec[3]);
                ++t.arrows;
                if (fast.sure) {
                    ++t.sure;
                    EXPECT_EQ(fast.ends, want) << radial << " " << rec[0] << " " << rec[1] << " "
                                               << rec[2] << " " << rec[3] << " zoom " << w.zoom;
                }
                EXPECT_EQ(arrow_ends_of(p, rec[2], rec[3]), want)
                    << radial << " " << rec[0] << " " << rec[1] << " " << rec[2] << " " << rec[3]
                    << " zoom " << w.zoom;
            }
        }
    }
    return t;
}

TEST_F(ArrowEnds, LatticeRecordsMatchTheReference) {
    const tally t = compare(lattice_records(), views);
    EXPECT_LT(t.sure, t.arrows);  // some of them must have been left to the trig way
}

TEST_F(ArrowEnds, RandomFieldsMatchTheReference) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) compare(random_records(seed, 10000), views);
}

// At the start view rotation settles nearly every arrow of the benchmark
// field by itself, else it would gain nothing.
TEST_F(ArrowEnds, BenchmarkFieldMatchesTheReference) {
    compare(field_records(), views);
    const view start[] = {views[0]};
    const tally t = compare(field_records(), start);
    EXPECT_GT(t.sure, t.arrows * 99 / 100);
}

// Every pixel a drawn arrow can reach lies in its box: the ends of its
// strokes and the extent of its circle, over every record and view.
TEST_F(ArrowEnds, BoxHoldsEveryEndAndTheCircle) {
    std::vector<std::array<float, 4>> records = lattice_records();
    for (const auto& rec : random_records(5, 20000)) records.push_back(rec);
    for (const auto& rec : field_records()) records.push_back(rec);
    long drawn = 0;
    for (const view& w : views) {
        set_view(w);
        for (bool radial : {false, true}) {
            for (const auto& rec : records) {
                const auto e = reference(radial, rec[0], rec[1], rec[2], rec[3]);
                if (!e) continue;
                ++drawn;
                const arrow_box b = box_of(place(radial, rec[0], rec[1]), rec[2], rec[3]);
                const double r = e->circle && e->radius > 0 ? e->radius : 0;
                const double xs[] = {e->sx - r, e->sx + r, double(e->tx), double(e->ax),
                                     double(e->bx)};
                const double ys[] = {e->sy - r, e->sy + r, double(e->ty), double(e->ay),
                                     double(e->by)};
                for (const double px : xs)
                    ASSERT_FALSE(px < b.l || px > b.r) << radial << " " << rec[0] << " " << rec[1]
                                                       << " " << rec[2] << " " << rec[3];
                for (const double py : ys)
                    ASSERT_FALSE(py < b.t || py > b.b) << radial << " " << rec[0] << " " << rec[1]
                                                       << " " << rec[2] << " " << rec[3];
            }
        }
    }
    EXPECT_GT(drawn, 100000);
}

// Pixels: disp_q over the benchmark field and a random one against the
// reference's ends drawn with the primitives, inside the plot area, and the
// same info panel, both modes, two views.
TEST_F(ArrowEnds, FieldsAreDrawnPixelForPixelAsBefore) {
    const auto random = random_records(7, 1998);
    for (bool bench_field : {true, false}) {
        for (int mode : {0, 1}) {
            for (const view& w : {views[0], views[3]}) {
                reset_state();
                clear_device();
                if (bench_field) {
                    bench::load_field();
                } else {
                    for (int k = 0; k < 1998; ++k)
                        bench::put_record(k + 1, random[k][0], random[k][1], random[k][2],
                                          random[k][3]);
                    n = 2000;
                }
                set_view(w);
                pln_rad = mode;
                disp_q();
                const test::pixels got = test::grab();
                const test::pixels want = test::drawn_by([&] {
                    setcolor(pencolor);
                    set_clip(160, 0, 639, 479);  // the plot's drawing stays off the panel
                    for (int k = 1; k + 1 < n; ++k) {
                        float x1 = x[k], y1 = y[k];
                        if (mode == 1) {
                            const float rr = x[k];
                            const double a = y[k] * 0.017453292519943295;
                            x1 = static_cast<float>(rr * std::cos(a) * zoom);
                            y1 = static_cast<float>(rr * std::sin(a) * zoom);
                            if (!(rr > rmin && rr < rmax)) continue;
                        }
                        const auto e = reference(mode == 1, x1, y1, u[k], v[k]);
                        if (!e) continue;
                        if (e->circle) circle(e->sx, e->sy, e->radius);
                        line(e->sx, e->sy, e->tx, e->ty);
                        line(e->tx, e->ty, e->ax, e->ay);
                        line(e->tx, e->ty, e->bx, e->by);
                    }
                    clip_to_screen();
                    info();
                });
                EXPECT_TRUE(test::same_pixels(got, want)) << bench_field << " " << mode;
            }
        }
    }
}

}  // namespace
}  // namespace sagix
