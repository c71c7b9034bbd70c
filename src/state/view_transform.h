// The view of PLANE mode: a data point (x, y) lands on the screen at
// (orjx + x * zoom, orjy + y * zoom), or at orjy - y * zoom while y_up turns
// the y axis upward. Drawing goes one way, the read-outs and
// drawing with the mouse go back, and both take the view's axes from one
// function, axes().
#pragma once

namespace sagix {

struct view_axes {
    double ox, oy;  // screen position of the data origin
    double sx, sy;  // screen pixels per data unit along x and y
};
view_axes axes();

struct screen_point {
    float x, y;
};
screen_point data_to_screen(float x1, float y1);

// The data coordinates of a pixel, or 0 and 0 while zoom is 0.
void pixel_to_data(int px, int py, double& dx, double& dy);

}  // namespace sagix
