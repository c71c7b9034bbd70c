// The request panel, the program's one message and prompt window, and the
// single saved screen block it and the splash draw over.
#pragma once

namespace sagix {

// Saves the screen under (100, 200)-(540, 280) and draws the panel with the
// title s centred in its top frame and the message s2 on row 236.
void request(const char* s, const char* s2);
void request_off();  // puts the saved screen back

// Room for a typed file name: 255 bytes and the NUL.
constexpr int name_size = 256;

// The file commands' prompt: a panel titled title asks for a name, which is
// typed into f (size bytes, at most what fits in the panel's frame). False
// when the entry was cancelled or left empty: the command then does nothing.
bool ask_file_name(const char* title, char* f, int size);

// The "SYSTEM REQUEST" panel with message s2 until a click, which stays in
// mouse for the command loop. A message too wide for the panel is shown by
// its end.
void show_failure(const char* s2);

// One block at a time, held in buffer. get_block leaves buffer null when the
// memory cannot be had; put_block then draws nothing.
void get_block(int x1, int y1, int x2, int y2);
void put_block(int x1, int y1);

}  // namespace sagix
