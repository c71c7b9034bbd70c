// Showing the framebuffer in the window: the pixels that changed are
// converted to the window's pixels and scaled straight into its surface, at
// the largest integer scale that fits, centred on black; only the rectangles
// around them go to the display.
#pragma once

#include <SDL.h>

#include "platform/sdl/scale.h"

namespace sagix::sdl {

bool start_presenting(SDL_Window* window);  // false when the window has no surface
void stop_presenting();
bool present_changed();  // the pixels changed since the last present; false: none
void present_whole();    // the whole window, borders too

// The picture's place in the window, for turning pointer positions into
// screen pixels and back.
placement picture_place();

}  // namespace sagix::sdl
