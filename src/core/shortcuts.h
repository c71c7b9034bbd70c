// The keys outside a text entry, and the wheel: shortcuts for the panel's
// commands, one table of a key and the command it runs. The commands are the
// panel's own, so each shows its button pressed as a click does.
#pragma once

#include <vector>

#include "core/dispatch.h"
#include "platform/driver.h"

namespace sagix {

struct shortcut {
    int mods;  // key_mods held with the key, exactly
    int code;  // the key, as input_read gives it
    command run;
    bool repeats;      // held down, it runs again as a held button does
    const char* name;  // the key and what it does, for the help screen
    const char* what;
};

extern const std::vector<shortcut> shortcuts;

// Runs what an input asks for: a key by the table (a repeat only when the
// row repeats and the key has been held for the autorepeat delay), a wheel
// notch as a zoom about the pointer.
void run_input(const input& in);

}  // namespace sagix
