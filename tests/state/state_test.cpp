/*
 * Compares the global state with literal start values, once as the fixture leaves it and once
 * after a test has overwritten it and called reset_state. Both tests share one checking helper, so
 * the expected numbers stand in a single place.
 */
#include "state/state.h"

#include <cstdlib>

#include "support/fixture.h"

namespace sagix {
namespace {

using State = test::Sagix;

// A mismatch in the four arrays returns from this helper at once and skips the scalar checks, but
// the calling test carries on.
void expect_start_values() {
    for (int k = 0; k < slots; ++k) {
        ASSERT_EQ(x[k], 0.0f) << k;
        ASSERT_EQ(y[k], 0.0f) << k;
        ASSERT_EQ(u[k], 0.0f) << k;
        ASSERT_EQ(v[k], 0.0f) << k;
    }
    EXPECT_EQ(n, 2);
    EXPECT_EQ(oknum, 1);
    EXPECT_EQ(pln_rad, 0);
    EXPECT_EQ(zoom, 48.0f);
    EXPECT_EQ(orjx, 160);
    EXPECT_EQ(orjy, 0);
    EXPECT_EQ(sca, 50.0f);
    EXPECT_EQ(gridsize, 1.0f);
    EXPECT_EQ(z_gridsize, 48.0f);
    EXPECT_EQ(rmin, 0.0f);
    EXPECT_EQ(rmax, 10000.0f);
    EXPECT_EQ(vmin, 0.0f);
    EXPECT_EQ(xsca, 10.0f);
    EXPECT_EQ(ysca, 10.0f);
    EXPECT_EQ(arsize, 4);
    EXPECT_EQ(veclen, 1);
    EXPECT_EQ(pencolor, 14);
    EXPECT_EQ(papercolor, 8);
    EXPECT_EQ(gridcolor, 7);
    EXPECT_EQ(border, 1);
    EXPECT_EQ(spoint, 1);
    EXPECT_EQ(coords, 1);
    EXPECT_EQ(ly, 13);
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.y, 0);
    EXPECT_EQ(buffer, nullptr);
}

// The start view is the one a scale of 10 gives, and zoom / sca is 0.96.
TEST_F(State, StartsWithTheStartValues) {
    expect_start_values();
    EXPECT_EQ(z_gridsize, gridsize * zoom);
    EXPECT_FLOAT_EQ(zoom / sca, 0.96f);
}

TEST_F(State, ResetPutsEveryVariableBack) {
    // One slot in each array, near either end, and values that all differ from the start ones, so
    // that a variable the reset missed would show.
    x[0] = y[1] = u[1998] = v[1999] = 3.5f;
    n = 40;
    oknum = 999;
    pln_rad = 1;
    zoom = -2.0f;
    orjx = orjy = 77;
    sca = 20.0f;
    gridsize = z_gridsize = rmin = rmax = vmin = xsca = ysca = 0.5f;
    arsize = veclen = 9;
    pencolor = papercolor = gridcolor = 3;
    border = spoint = coords = 0;
    ly = 0;
    mouse = {639, 479};
    buffer = std::malloc(16);
    reset_state();
    expect_start_values();
}

}  // namespace
}  // namespace sagix
