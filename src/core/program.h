// The program: the start sequence and the command loop.
#pragma once

#include "core/command_line.h"

namespace sagix {

// The start sequence with what the command line asked, then the command
// loop; never returns.
void main(const start_options& start = {});
void setup();         // graphics on and the control panel drawn; ends the program on failure
void check_mouse();   // the command loop; never returns
void quit();          // QUIT
void close_window();  // the window's close button: as QUIT
void set();           // SET: shows its press and nothing else

}  // namespace sagix
