// Shared by the settings tests: a fixture with the cursor shown as the
// program shows it; the rows are compared with support/pieces.h.
#pragma once

#include "support/fixture.h"
#include "support/pieces.h"
#include "ui/mouse.h"

namespace sagix::test {

// As in the command loop: the mouse reset and the cursor shown (count 0).
class Settings : public Sagix {
   protected:
    void SetUp() override {
        Sagix::SetUp();
        init_mouse();
        mouse_on();
    }
};

}  // namespace sagix::test
