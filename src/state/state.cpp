/*
 * Defines the variables the commands share, each numeric setting starting from its start_value
 * constant, and the routines that put them back. reset_state builds on the smaller resets,
 * clear_store for the records and reset_view for the view, then sets the rest itself. z_gridsize
 * is derived, so a change to gridsize or zoom must be followed by update_z_gridsize.
 */
#include "state/state.h"

#include "state/history.h"

#include <cstdlib>
#include <cstring>

namespace sagix {

float x[slots];
float y[slots];
float u[slots];
float v[slots];
int n = start_value::n;
int oknum = start_value::oknum;

int pln_rad = start_value::pln_rad;
float zoom = start_value::zoom;
int orjx = start_value::orjx;
int orjy = start_value::orjy;
float sca = start_value::sca;
bool y_up = start_value::y_up;

float gridsize = start_value::gridsize;
float z_gridsize = start_value::z_gridsize;
float rmin = start_value::rmin;
float rmax = start_value::rmax;
float vmin = start_value::vmin;
float xsca = start_value::xsca;
float ysca = start_value::ysca;

int arsize = start_value::arsize;
int veclen = start_value::veclen;

signed char pencolor = start_value::pencolor;
signed char papercolor = start_value::papercolor;
signed char gridcolor = start_value::gridcolor;
signed char border = start_value::border;
signed char spoint = start_value::spoint;
signed char coords = start_value::coords;

int ly = start_value::ly;

emo mouse = {0, 0};
press_state press = {false, 0, false, false};
void* buffer = nullptr;

char s[255];
int i;
int j;
char* ptr;
FILE* fp;

void clear_store() {
    std::memset(x, 0, sizeof x);
    std::memset(y, 0, sizeof y);
    std::memset(u, 0, sizeof u);
    std::memset(v, 0, sizeof v);
    // n becomes 2, which leaves the record range 1 to n - 2 empty.
    n = start_value::n;
    oknum = start_value::oknum;
}

void update_z_gridsize() {
    z_gridsize = grid_pixels(gridsize, zoom);
}

void reset_view() {
    gridsize = start_value::gridsize;
    orjx = start_value::orjx;
    orjy = start_value::orjy;
    arsize = start_value::arsize;
    veclen = start_value::veclen;
    zoom = start_value::zoom;
    // Needs the new gridsize and zoom both in place: 1 * 48 gives 48 pixels.
    update_z_gridsize();
    xsca = start_value::xsca;
    ysca = start_value::ysca;
}

void reset_state() {
    clear_store();
    pln_rad = start_value::pln_rad;
    reset_view();
    sca = start_value::sca;
    y_up = start_value::y_up;
    rmin = start_value::rmin;
    rmax = start_value::rmax;
    vmin = start_value::vmin;
    pencolor = start_value::pencolor;
    papercolor = start_value::papercolor;
    gridcolor = start_value::gridcolor;
    border = start_value::border;
    spoint = start_value::spoint;
    coords = start_value::coords;
    ly = start_value::ly;
    mouse = {0, 0};
    press = {false, 0, false, false};
    std::free(buffer);
    // Nulled so that a second reset does not free the same block again.
    buffer = nullptr;
    std::memset(s, 0, sizeof s);
    i = 0;
    j = 0;
    ptr = nullptr;
    fp = nullptr;
    // Comes last because it copies the arrays, n, oknum and pln_rad as the undo baseline and the
    // saved store; taken earlier, the reset could count as a change.
    reset_history();
}

}  // namespace sagix
