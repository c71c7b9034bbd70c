// Where a test presses a panel button: by its name, at a point ten pixels
// into the button and five rows down, which lies on its face and inside the
// command loop's band for it.
#pragma once

#include "platform/script/script.h"
#include "ui/buttons.h"

namespace sagix::test {

struct point {
    int x, y;
};

inline point on(button b) {
    return {button_left(b) + 10, button_top(b) + 5};
}

inline void click_on(button b) {
    const point p = on(b);
    script::click(p.x, p.y);
}

inline void hold_on(button b, int readings) {
    const point p = on(b);
    for (int k = 0; k < readings; ++k) script::sample(p.x, p.y, 1);
}

// A press on the button held for ms of the script's clock, then released.
inline void hold_for(button b, int ms) {
    const point p = on(b);
    script::hold(p.x, p.y, ms);
}

}  // namespace sagix::test
