// Where the pieces of one arrow land on the device. The picture is defined
// through alfa, sin and cos; rotating (u, v) by the head's fixed angle gives
// the same ends several times faster, and is used wherever it is sure to agree.
#pragma once

#include <optional>

#include "platform/graphics.h"  // arrow_ends

namespace sagix {

// How one mode shapes its arrow around the start point on the screen.
struct placed {
    float x1, y1;          // start point, screen coordinates
    double circle_radius;  // start circle, pixels
    double head;           // length of each head stroke, pixels
    double half_angle;     // between the shaft and each stroke, seen from the tip
    double cos_half, sin_half;
    double margin;  // the view's left margin, which the start and the tip must pass
};

placed plane_arrow(float x1, float y1);   // as ok draws it: start in data units
placed radial_arrow(float x1, float y1);  // as okr: start as offsets from (400, 240)

// A box, x in [l, r] and y in [t, b], that holds every pixel the arrow can
// draw, found without working out its ends.
struct arrow_box {
    double l, t, r, b;
};
arrow_box box_of(const placed& p, float u, float v);

// The arrow's ends, or nothing when it is not drawn.
std::optional<arrow_ends> arrow_ends_of(const placed& p, float u, float v);

// Through alfa, sin and cos.
std::optional<arrow_ends> trig_ends(const placed& p, float u, float v);

// By rotation: sure is false when a value lies too close to where the two
// ways could truncate or compare differently; ends then means nothing.
struct rotated {
    bool sure;
    std::optional<arrow_ends> ends;
};
rotated rotated_ends(const placed& p, float u, float v);

// What ok and okr draw: the ends of the arrow from (x1, y1) along (u, v),
// or nothing when it is not drawn or lies wholly outside the clip.
std::optional<arrow_ends> plane_ends(float x1, float y1, float u, float v);
std::optional<arrow_ends> radial_ends(float x1, float y1, float u, float v);

// What RADIAL draws of a record: radius r and angle in degrees about the
// centre. Only radii strictly between rmin and rmax are drawn.
std::optional<arrow_ends> polar_ends(float r, float angle, float u, float v);

}  // namespace sagix
