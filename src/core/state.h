// Every program-wide variable of sagix, with its meaning and unit. The
// commands read and change these directly; start values are in state.cpp.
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
extern emo mouse;     // last pointer position read, screen pixels
extern void* buffer;  // the one saved screen block, from get_block to put_block

extern char s[255];  // text being formatted for drawing
extern int i;        // loop counter of the field drawing, SAVE and the listing
extern int j;        // record index of the listing
extern char* ptr;    // end of the last number read with strtod; never read
extern FILE* fp;     // the one file a command has open

// Puts every variable back to its start value.
void reset_state();

}  // namespace sagix
