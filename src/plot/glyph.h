// Arrow glyphs of one record, and the direction angle of a vector.
#pragma once

namespace sagix {

void ok(float x1, float y1, float u, float v);   // PLANE: start point in data units
void okr(float x1, float y1, float u, float v);  // RADIAL: start as pixel offsets from (400, 240)
float alfa(float u, float v);                    // radians, -pi/2 to 3pi/2

}  // namespace sagix
