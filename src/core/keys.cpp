#include "core/keys.h"

#include "platform/driver.h"
#include "records/edit.h"
#include "settings/fit.h"

namespace sagix {

namespace {

constexpr int extended = 0x100;  // an extended key: 0, then its scan code

struct shortcut {
    int code;
    void (*run)();
};

const shortcut shortcuts[] = {
    {26, undo},                      // Ctrl+Z
    {25, redo},                      // Ctrl+Y
    {extended + 44, redo},           // Ctrl+Shift+Z
    {extended + 83, delete_record},  // Delete
    {'f', fit_view},
    {'F', fit_view},
    {'y', toggle_y_up},
    {'Y', toggle_y_up},
};

}  // namespace

void run_key() {
    int code = getch();
    if (code == 0) code = extended + getch();
    for (const shortcut& k : shortcuts)
        if (k.code == code) k.run();
}

}  // namespace sagix
