#include "core/keys.h"

#include "platform/driver.h"
#include "records/edit.h"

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
};

}  // namespace

void run_key() {
    int code = getch();
    if (code == 0) code = extended + getch();
    for (const shortcut& k : shortcuts)
        if (k.code == code) k.run();
}

}  // namespace sagix
