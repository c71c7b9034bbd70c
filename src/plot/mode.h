// What a display mode is: every way PLANE and RADIAL differ, one row each.
// pln_rad indexes the table; a third mode would be one more row.
#pragma once

namespace sagix {

struct display_mode {
    const char* label;      // the Type row's label
    const char* file_mark;  // LOAD takes this mode for a name holding it, else the first
    int (*ink)();           // the colour table sets with the paper, left when it draws nothing else
    void (*grid)();         // grid lines and their labels over the paper
    void (*draw)(float x, float y, float u, float v);  // a record placed and drawn as an arrow
    const char* x_label;                               // the info panel's labels of x and y
    const char* y_label;
    const char* listing;  // DATA's line of a record: its index, then x, y, u, v
};

constexpr int mode_count = 2;
extern const display_mode modes[mode_count];  // 0 PLANE, 1 RADIAL

const display_mode& mode();          // the current one; pln_rad out of range reads as PLANE
int mode_of_file(const char* name);  // the mode LOAD takes from a file name
void show_mode();                    // the Type row relabelled with the current mode

}  // namespace sagix
