// The request panel as a write error leaves it: the exports' tests compare
// the screen with it after a failed write.
#pragma once

#include "state/state.h"
#include "support/screen.h"
#include "ui/request.h"

namespace sagix::test {

constexpr rect request_panel{100, 200, 540, 280};

// The panel as it looks with the failure message s2 in it, drawn after the
// block that an interrupted command held is let go.
inline pixels failure_panel(const char* s2) {
    reset_state();
    request("SYSTEM REQUEST", s2);
    pixels out = grab(request_panel);
    request_off();
    return out;
}

}  // namespace sagix::test
