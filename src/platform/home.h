// Typed names as the shell reads them at their start: "~" and "~/..."
// stand for the home directory.
#pragma once

#include <string>

namespace sagix {

// name with a leading "~" or "~/" put as $HOME; any other name, and any name
// while HOME is unset or empty, as it is.
std::string expand_home(const char* name);

}  // namespace sagix
