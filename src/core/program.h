// The program: the start sequence and the command loop.
#pragma once

namespace sagix {

void main();          // start sequence, then the command loop; never returns
void setup();         // graphics on and the control panel drawn; ends the program on failure
void check_mouse();   // the command loop; never returns
void quit();          // QUIT
void close_window();  // the window's close button: as QUIT
void set();           // SET: shows its press and nothing else

}  // namespace sagix
