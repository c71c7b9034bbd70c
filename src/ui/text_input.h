// The one-line text entry field, drawn straight on a light grey surface.
#pragma once

namespace sagix {

// Takes typed text at (x, y) into str until Enter, with a white cursor cell,
// echo and Backspace. str must be empty on entry; size is the room in str.
// Nothing is drawn at or right of x_end: a character is taken only while its
// glyph fits left of it (and str has room), the cursor cell is cut there, and
// keys beyond either bound are ignored. Escape cancels: str is emptied and
// the result is false; the caller puts back what the field covered.
bool gr_input(int x, int y, char* str, int size, int x_end);

}  // namespace sagix
