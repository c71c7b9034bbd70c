// The program's own shared modules, each loaded only when it is first
// needed: the window (SDL) and the vector pictures (cairo). A picture made
// from the command line then maps neither library nor what they bring.
#pragma once

#include <string>

namespace sagix {

// The entry point named entry of the module file, or null with the reason in
// error. A module is looked for beside the executable (a build tree), then
// where an installation keeps it, relative to the executable; never in a
// directory the environment or the current directory names, which would let
// anybody who writes there run code in the program.
void* module_entry(const char* file, const char* entry, std::string& error);

}  // namespace sagix
