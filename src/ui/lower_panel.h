// The panel below the browser row, in screen coordinates: the record
// number's cell on the browser row, the info box that shows the current
// record line by line (and takes REC's entries), and the read-out box with
// the pointer's data coordinates. A box covers both its corners.
#pragma once

namespace sagix {

struct box {
    int x1, y1, x2, y2;
};

// Lines of text, one pitch apart from the first.
struct text_lines {
    int x, top, pitch;
    constexpr int y(int k) const { return top + k * pitch; }
};

// "%4d" in black on the middle button of the browser row.
constexpr box record_number_cell = {64, 278, 100, 286};

// The bevelled box, the face that is cleared before its lines are written,
// the lines (x, y, u, v, r, direction), and REC's fields over the values of
// the first four: each field may reach the box's right edge.
constexpr box info_box = {0, 289, 158, 363};
constexpr box info_face = {2, 292, 156, 362};
constexpr text_lines info_lines = {20, 296, 10};
constexpr box entry_face = {40, 292, 140, 356};
constexpr int entry_x = 40;

// The bevelled box, the face that each reading clears, and its two lines.
constexpr box readout_box = {0, 365, 158, 389};
constexpr box readout_face = {20, 368, 150, 388};
constexpr text_lines readout_lines = {20, 371, 10};

}  // namespace sagix
