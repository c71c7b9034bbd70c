/*
 * Defines the variables the commands share and, in reset_state, sets them again to the same start
 * values, so a value changed in one place must be changed in the other.
 */
#include "core/state.h"

#include <cstdlib>
#include <cstring>

namespace sagix {

float x[slots];
float y[slots];
float u[slots];
float v[slots];
// No records yet: they run from 1 to n - 2, which is 0 here, and oknum stands on the first free
// slot, n - 1 = 1.
int n = 2;
int oknum = 1;

int pln_rad = 0;
float zoom = 48.0f;
int orjx = 160;
int orjy = 0;
float sca = 50.0f;

float gridsize = 1.0f;
float z_gridsize = 48.0f;
float rmin = 0.0f;
float rmax = 10000.0f;
float vmin = 0.0f;
float xsca = 10.0f;
float ysca = 10.0f;

int arsize = 4;
int veclen = 1;

signed char pencolor = 14;
signed char papercolor = 8;
signed char gridcolor = 7;
signed char border = 1;
signed char spoint = 1;
signed char coords = 1;

int ly = 13;

emo mouse = {0, 0};
void* buffer = nullptr;

char s[255];
int i;
int j;
char* ptr;
FILE* fp;

void reset_state() {
    std::memset(x, 0, sizeof x);
    std::memset(y, 0, sizeof y);
    std::memset(u, 0, sizeof u);
    std::memset(v, 0, sizeof v);
    n = 2;
    oknum = 1;
    pln_rad = 0;
    zoom = 48.0f;
    orjx = 160;
    orjy = 0;
    sca = 50.0f;
    gridsize = 1.0f;
    z_gridsize = 48.0f;
    rmin = 0.0f;
    rmax = 10000.0f;
    vmin = 0.0f;
    xsca = 10.0f;
    ysca = 10.0f;
    arsize = 4;
    veclen = 1;
    pencolor = 14;
    papercolor = 8;
    gridcolor = 7;
    border = 1;
    spoint = 1;
    coords = 1;
    ly = 13;
    mouse = {0, 0};
    // The block must come from malloc or be null; clearing the pointer keeps a second reset from
    // freeing it again.
    std::free(buffer);
    buffer = nullptr;
    std::memset(s, 0, sizeof s);
    i = 0;
    j = 0;
    ptr = nullptr;
    fp = nullptr;
}

}  // namespace sagix
