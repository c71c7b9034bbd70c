// Fitting the view to the records, and the direction of the y axis.
#pragma once

namespace sagix {

// The view set so that every record the mode draws, its start, its tip and
// its head, lies inside the plot area with a small margin, centred: in PLANE
// by the origin and the scale, in RADIAL (whose centre is fixed) by the
// scale alone. The scale is applied as the scale rows apply one, and both
// rows show it. Nothing changes while no record would be drawn at any scale.
void fit_records();

// Whether any record is drawn with its start or its tip inside the plot area.
bool any_record_in_view();

void fit_view();     // the F key: fit_records, then the plot drawn again
void toggle_y_up();  // the Y key: data y upward or downward, then the plot drawn again

}  // namespace sagix
