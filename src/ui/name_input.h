// The entry field for file names: a name is bytes, as the keyboard gives
// them (UTF-8 included), up to the room of its buffer, however wide the
// field; a name wider than the field shows its end.
#pragma once

namespace sagix {

// As gr_input (text_input.h), for a name: every byte from 32 up is taken
// while str has room, Backspace takes back the last character (all the bytes
// of a UTF-8 one), and the field shows the last characters that fit left of
// x_end, one cell each. A character the 8 x 8 font lacks (any that is not
// ASCII) shows as a hollow box.
bool name_input(int x, int y, char* str, int size, int x_end);

}  // namespace sagix
