// Vector pictures of a recorded scene, written by cairo: SVG and PDF.
#pragma once

#include <cstdio>

#include "export/scene.h"

namespace sagix {

enum class vector_format { svg, pdf };

// The part of the scene inside area as a picture area's size in units
// (pixels in SVG, points in PDF), area's top-left corner at its origin.
// Every call is replayed as the device drew it, in the palette's colours:
// lines and circles through the centres of their pixels one unit wide, bars
// and pixels as filled squares, text in the device's 8 x 8 font, each
// clipped as it was on the screen. A figure is one path. False when cairo
// gave up or a write failed; out may then hold part of a file.
bool put_vector(std::FILE* out, vector_format format, const scene& s, const clip_rect& area);

}  // namespace sagix
