// Every program-wide variable of sagix, with its meaning and unit, and their
// start values. The commands read and change the variables directly.
//
// Record store: x, y, u, v are parallel arrays; the records occupy indices 1
// to n - 2, index n - 1 is the first free slot and index 0 is never a record,
// so at most max_records are held. Slots past the last record keep whatever
// earlier commands left there.
#pragma once

#include <cstdio>

namespace sagix {

constexpr int slots = 2000;             // slots per record array
constexpr int max_records = slots - 2;  // 1998
constexpr int browser_last = 999;       // highest record the browser reaches
constexpr float rmax_off = 10000.0f;    // an rmax that leaves out no radius

// The grid spacing in pixels that z_gridsize holds for a spacing and a zoom.
constexpr float grid_pixels(float grid, float z) {
    return grid * z;
}

// What every variable holds at start: the view a scale of 10 gives, with the
// data origin at the top-left corner of the plot area. The record arrays
// start all 0, the scratch variables empty.
namespace start_value {
constexpr int n = 2;
constexpr int oknum = 1;
constexpr int pln_rad = 0;
constexpr float zoom = 48.0f;
constexpr int orjx = 160;
constexpr int orjy = 0;
constexpr float sca = 50.0f;
constexpr float gridsize = 1.0f;
constexpr float z_gridsize = grid_pixels(gridsize, zoom);
constexpr float rmin = 0.0f;
constexpr float rmax = rmax_off;
constexpr float vmin = 0.0f;
constexpr float xsca = 10.0f;
constexpr float ysca = 10.0f;
constexpr int arsize = 4;
constexpr int veclen = 1;
constexpr signed char pencolor = 14;
constexpr signed char papercolor = 8;
constexpr signed char gridcolor = 7;
constexpr signed char border = 1;
constexpr signed char spoint = 1;
constexpr signed char coords = 1;
constexpr int ly = 13;
constexpr bool y_up = false;
}  // namespace start_value

extern float x[slots];  // PLANE: start x, data units; RADIAL: radius r
extern float y[slots];  // PLANE: start y, data units, growing downward; RADIAL: angle, degrees
extern float u[slots];  // horizontal component, data units, positive to the right
extern float v[slots];  // vertical component, data units, positive upward
extern int n;           // number of records + 2
extern int oknum;       // current record: shown, highlighted, and where REC writes

extern int pln_rad;  // 0 PLANE, 1 RADIAL
extern float zoom;   // pixels per data unit
extern int orjx;     // PLANE: screen x of the data origin, pixels
extern int orjy;     // PLANE: screen y of the data origin, pixels
extern float sca;    // five times the axis scale that last took effect
extern bool y_up;    // PLANE: data y grows upward on the screen (orjy - y * zoom)

extern float gridsize;    // grid spacing, data units; 0 no grid
extern float z_gridsize;  // grid spacing, pixels: gridsize * zoom
extern float rmin;        // RADIAL: radius of drawn records above this; 0 is Off
extern float rmax;        // RADIAL: radius of drawn records below this; 10000 is Off
extern float vmin;        // on-screen vector length, pixels, drawn above this; 0 is Off
extern float xsca;        // last X scale typed
extern float ysca;        // last Y scale typed

extern int arsize;  // arrow-head factor 1..9 (PLANE: also the start circle's)
extern int veclen;  // on-screen length multiplier 1..9

extern signed char pencolor;    // vectors, 0..15
extern signed char papercolor;  // plot background, 0..15
extern signed char gridcolor;   // grid lines, 0..15
extern signed char border;      // 1: frame around the plot area
extern signed char spoint;      // 1: a circle at every start point
extern signed char coords;      // 1: grid labels

extern int ly;  // screen y of the Type row; every panel row is drawn below it

struct emo {
    int x, y;
};
extern emo mouse;  // last pointer position read, screen pixels

// The press the pointer readings are in. A press is used once: the wait it
// ends takes it and no later wait takes it again; the command loop alone
// repeats a press it took itself, once it has been held long enough.
struct press_state {
    bool down;        // a button was down at the last reading
    long long since;  // ticks() at the first reading that found it down
    bool taken;       // a wait has used it
    bool looped;      // the command loop took it
};
extern press_state press;
extern void* buffer;  // the one saved screen block, from get_block to put_block

extern char s[255];  // text being formatted for drawing
extern int i;        // loop counter of the field drawing, SAVE and the listing
extern int j;        // record index of the listing
extern char* ptr;    // end of the last number read with strtod; never read
extern FILE* fp;     // the one file a command has open

// Puts every variable back to its start value, the history of the records
// emptied.
void reset_state();

// The store emptied: every slot to 0, so that no record ever shows values of
// an earlier set, and n and oknum as at start.
void clear_store();

// The view and the drawing sizes back to their start values (origin, zoom,
// grid, both typed scales, arrow size, vector length), sca excepted.
void reset_view();

// z_gridsize for the current gridsize and zoom, after either changed.
void update_z_gridsize();

}  // namespace sagix
