// What the tests read of the raster device that the program never asks for.
#pragma once

#include "platform/raster.h"

namespace sagix {

// The drawing colour as setcolor was last given it, before the device takes
// its low four bits.
inline int getcolor() {
    return raster::draw_colour;
}

}  // namespace sagix
