/*
 * Replaces a leading tilde with HOME, read afresh each call.
 */
#include "platform/home.h"

#include <cstdlib>

namespace sagix {

std::string expand_home(const char* name) {
    const char* home = std::getenv("HOME");
    // Testing name[0] first keeps an empty name from being read past its end.
    if (name[0] != '~' || (name[1] != '\0' && name[1] != '/') || !home || !*home) return name;
    return home + std::string(name + 1);
}

}  // namespace sagix
