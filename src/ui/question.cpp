#include "ui/question.h"

#include <cstdio>

#include "platform/driver.h"
#include "platform/graphics.h"
#include "state/history.h"
#include "state/state.h"
#include "ui/mouse.h"
#include "ui/request.h"

namespace sagix {

namespace {

void centred(int row, const char* text) {
    outtextxy(320 - textwidth(text) / 2, row, text);
}

// What ended the wait: true to go on.
bool answer(std::optional<button> b, bool close_goes_on) {
    for (;;) {
        read_pointer();
        if (close_requested()) {
            if (close_goes_on) take_close_request();
            return close_goes_on;
        }
        // A key keeps them; the keys behind it go with it, as typed ahead
        // while the question stood. A notch of the wheel is no answer.
        input in;
        bool keyed = false;
        while (input_read(in)) keyed = keyed || in.kind == input::key;
        if (keyed) return false;
        if (fresh_press()) {
            take_press();
            return b && on_button(*b, mouse.x, mouse.y);
        }
    }
}

}  // namespace

bool may_discard(std::optional<button> b, const char* go_on, bool close_goes_on) {
    if (!records_changed()) return true;
    const int count = records_not_saved();
    if (count == 0)
        std::snprintf(s, sizeof s, "Records were removed and not saved.");
    else
        std::snprintf(s, sizeof s, "%d record%s not saved.", count, count == 1 ? " is" : "s are");
    const emo at = mouse;
    request("SYSTEM REQUEST", "");
    setcolor(0);
    centred(224, s);
    centred(238, go_on);
    centred(252, "any other click or key keeps them.");
    const bool go = answer(b, close_goes_on);
    request_off();
    mouse = at;
    return go;
}

}  // namespace sagix
