// The keys come from the shortcut table, so the screen names every one; keys
// that do the same are named on one line.
#include "core/help.h"

#include <string>
#include <vector>

#include "core/shortcuts.h"
#include "platform/graphics.h"
#include "ui/gadget.h"
#include "ui/mouse.h"
#include "ui/request.h"

namespace sagix {

namespace {

// One row of the screen: name in the left column, what in the right.
struct help_line {
    std::string name, what;  // a heading has no what
};

const help_line mouse_lines[] = {
    {"Click a button", "runs it; held, it repeats"},
    {"Click the plot", "starts a vector; a click ends it"},
    {"Drag in the plot", "one vector, press to release"},
    {"Wheel", "Z+ or Z- about the pointer"},
};

const help_line panel_lines[] = {
    {"Title", "the splash picture"},
    {"Type", "PLANE or RADIAL start points"},
    {"NEW LOAD SAVE", "empty, read, write the records"},
    {"REC", "type records into the info box"},
    {"DISP DATA", "draw all again; list the records"},
    {".BMP QUIT", "the plot as a picture; the end"},
    {"Z+ Z- /\\ \\/ < >", "zoom; move the view 10 pixels"},
    {"[]", "the plot follows the mouse to a click"},
    {"SET ORJ", "shows a press; the start view"},
    {"Arrow Size Vec Len", "heads and length, 1 to 9"},
    {"Pen Paper Grid", "step the colours"},
    {"Grid Size", "type the grid spacing, or off"},
    {"Border Start Coords", "frame, circles, labels on/off"},
    {"R min R max r min", "radius filter, shortest; or off"},
    {"X, Y Scale", "data units across the plot"},
    {"<<< >>>", "step through the records"},
    {"Info box", "the current record; click: REC"},
};

// Puts the three sections in order, each under its heading. Headings and rows share one list, so
// help can place them all in a single loop.
std::vector<help_line> lines() {
    std::vector<help_line> out{{"MOUSE", ""}};
    out.insert(out.end(), std::begin(mouse_lines), std::end(mouse_lines));
    out.push_back({"KEYS (not while typing)", ""});
    for (const shortcut& k : shortcuts) {
        // The search covers all lines so far, so a key whose text equals a mouse line's joins that
        // line. Texts must match to the letter to be merged. same points into out, which is safe
        // to use because out grows only when nothing was found.
        help_line* same = nullptr;
        for (help_line& l : out)
            if (l.what == k.what) same = &l;
        if (same)
            same->name = same->name + " " + k.name;
        else
            out.push_back({k.name, k.what});
    }
    out.push_back({"THE PANEL", ""});
    out.insert(out.end(), std::begin(panel_lines), std::end(panel_lines));
    return out;
}

// Where the lines start; each is 10 rows below the one before.
constexpr int left = 172, middle = 332, top = 22, step = 10;

}  // namespace

void help() {
    // Keeps what is under the screen, so that put_block at the end can bring the plot back without
    // drawing it again; both use the corner (160, 0).
    get_block(160, 0, 639, 479);
    mouse_off();
    gadget_box(160, 0, 639, 479);
    setcolor(0);
    const char* title = "SAGIX HELP";
    // Centred on x = 400, the middle of the plot area: a title 80 pixels wide starts at 360.
    outtextxy(400 - textwidth(title) / 2, 6, title);
    int row = top;
    for (const help_line& l : lines()) {
        outtextxy(l.what.empty() ? left - 4 : left, row, l.name.c_str());
        outtextxy(middle, row, l.what.c_str());
        row += step;
    }
    const char* back = "A click or a key goes back.";
    outtextxy(400 - textwidth(back) / 2, 466, back);
    // The pointer must be back before the wait, since a click may end it.
    mouse_on();
    click_or_key();
    put_block(160, 0);
}

}  // namespace sagix
