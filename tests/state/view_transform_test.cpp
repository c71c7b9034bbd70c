/*
 * Checks both directions of the mapping between screen pixels and data coordinates, which the
 * globals orjx, orjy and zoom control. Results are compared exactly, so the cases use numbers that
 * come out without rounding.
 */
#include "state/view_transform.h"

#include <climits>

#include "state/state.h"
#include "support/fixture.h"

namespace sagix {
namespace {

using ViewTransform = test::Sagix;

struct view_case {
    int ox, oy;
    float z;
    int px, py;
    double dx, dy;  // the pixel's data coordinates
};

// The read-outs' values, worked out by hand; a zero zoom gives 0 and 0, and
// the far ends of int neither overflow nor lose a pixel.
TEST_F(ViewTransform, PixelToData) {
    // Offset from the origin divided by zoom: (208 - 160) / 48 is 1. The last row's difference,
    // 4294967295, fits neither an int nor exactly a float.
    const view_case cases[] = {
        {160, 0, 48.0f, 160, 0, 0.0, 0.0},
        {160, 0, 48.0f, 208, 24, 1.0, 0.5},
        {160, 0, 48.0f, 100, 480, -1.25, 10.0},
        {400, 240, 0.5f, 399, 241, -2.0, 2.0},
        {400, 240, 0.0f, 500, 300, 0.0, 0.0},
        {INT_MIN, INT_MAX, 1.0f, INT_MAX, INT_MIN, 4294967295.0, -4294967295.0},
    };
    for (const view_case& c : cases) {
        orjx = c.ox;
        orjy = c.oy;
        zoom = c.z;
        // No case expects -7, so the zero-zoom row also proves that both outputs are written.
        double dx = -7.0, dy = -7.0;
        pixel_to_data(c.px, c.py, dx, dy);
        EXPECT_EQ(dx, c.dx) << c.px << "," << c.py;
        EXPECT_EQ(dy, c.dy) << c.px << "," << c.py;
    }
}

TEST_F(ViewTransform, DataToScreenIsWhereDrawingPlacesAPoint) {
    // Origin plus value times zoom, with the fraction kept: 50 + 3 * 2.5 is 57.5.
    const struct {
        int ox, oy;
        float z, x1, y1, sx, sy;
    } cases[] = {
        {160, 0, 48.0f, 0.0f, 0.0f, 160.0f, 0.0f},
        {160, 0, 48.0f, 1.0f, 0.5f, 208.0f, 24.0f},
        {100, 50, 2.5f, -4.0f, 3.0f, 90.0f, 57.5f},
        {160, 0, 0.0f, 1e30f, -1e30f, 160.0f, 0.0f},
    };
    for (const auto& c : cases) {
        orjx = c.ox;
        orjy = c.oy;
        zoom = c.z;
        const screen_point p = data_to_screen(c.x1, c.y1);
        EXPECT_EQ(p.x, c.sx) << c.x1 << "," << c.y1;
        EXPECT_EQ(p.y, c.sy) << c.x1 << "," << c.y1;
    }
}

}  // namespace
}  // namespace sagix
