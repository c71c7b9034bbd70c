/*
 * Maps PLANE data to screen pixels and back, reading the view variables afresh on each call, so
 * nothing here goes stale when they change.
 */
#include "state/view_transform.h"

#include "state/state.h"

namespace sagix {

view_axes axes() {
    const double z = zoom;
    return {static_cast<double>(orjx), static_cast<double>(orjy), z, y_up ? -z : z};
}

screen_point data_to_screen(float x1, float y1) {
    const view_axes a = axes();
    return {static_cast<float>(a.ox + static_cast<double>(x1) * a.sx),
            static_cast<float>(a.oy + static_cast<double>(y1) * a.sy)};
}

void pixel_to_data(int px, int py, double& dx, double& dy) {
    const view_axes a = axes();
    if (a.sx == 0.0 || a.sy == 0.0) {
        dx = dy = 0.0;
        return;
    }
    // At the start view, pixel (256, 48) gives (2, 1).
    dx = (static_cast<double>(px) - a.ox) / a.sx;
    dy = (static_cast<double>(py) - a.oy) / a.sy;
}

}  // namespace sagix
