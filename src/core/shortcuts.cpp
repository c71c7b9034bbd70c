/*
 * Looks up a key press by code and modifiers in one table and runs the command of the first row
 * that matches both. run_input sends wheel input to the zoom before the lookup, and takes_key asks
 * the same question without running anything. A key with no row does nothing.
 */
#include "core/shortcuts.h"

#include "core/help.h"
#include "records/edit.h"
#include "records/files.h"
#include "settings/fit.h"
#include "settings/view.h"
#include "ui/mouse.h"

namespace sagix {

namespace {

// Home's scan code 71 is also the character 'G', so the offset keeps the two apart.
constexpr int ext(int scan) {
    return extended_key + scan;
}

}  // namespace

// Codes are compared exactly, so f and F need a row each.
const std::vector<shortcut> shortcuts = {
    {0, ext(72), move_up, true, "Up", "move up: /\\"},
    {0, ext(80), move_down, true, "Down", "move down: \\/"},
    {0, ext(75), move_left, true, "Left", "move left: <"},
    {0, ext(77), move_right, true, "Right", "move right: >"},
    {0, '+', zoom_in, true, "+", "zoom in: Z+"},
    {0, '=', zoom_in, true, "=", "zoom in: Z+"},
    {0, '-', zoom_out, true, "-", "zoom out: Z-"},
    {0, ext(71), orj, false, "Home", "the start view: ORJ"},
    {mod_ctrl, 's', save, false, "Ctrl+S", "SAVE"},
    {mod_ctrl, 'o', load, false, "Ctrl+O", "LOAD"},
    {mod_ctrl, 'z', undo, true, "Ctrl+Z", "undo"},
    {mod_ctrl, 'y', redo, true, "Ctrl+Y", "redo"},
    {mod_ctrl | mod_shift, 'z', redo, true, "Ctrl+Shift+Z", "redo"},
    {0, ext(83), delete_record, false, "Delete", "remove the current record"},
    {0, 'f', fit_view, false, "f", "fit the view to the records"},
    {0, 'F', fit_view, false, "F", "fit the view to the records"},
    {0, 'y', toggle_y_up, false, "y", "y upward or downward"},
    {0, 'Y', toggle_y_up, false, "Y", "y upward or downward"},
    {0, ext(59), help, false, "F1", "this help"},
    {0, '?', help, false, "?", "this help"},
    {0, ext(133), toggle_full_screen, false, "F11", "full screen"},
    {mod_alt, 13, toggle_full_screen, false, "Alt+Enter", "full screen"},
};

bool takes_key(int code, int mods) {
    for (const shortcut& k : shortcuts)
        if (k.code == code && k.mods == mods) return true;
    return false;
}

void run_input(const input& in) {
    if (in.kind == input::wheel) return zoom_wheel(in.code, in.x, in.y);
    for (const shortcut& k : shortcuts) {
        if (k.code != in.code || k.mods != in.mods) continue;
        // A held key that may not repeat, or not yet, is dropped here: holding F1 runs help once,
        // while a first press skips the delay.
        if (in.repeat && (!k.repeats || in.held_ms < autorepeat_ms)) return;
        return k.run();
    }
}

}  // namespace sagix
