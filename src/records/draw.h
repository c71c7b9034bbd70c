// Vectors drawn with the mouse in the plot area.
#pragma once

namespace sagix {

void draw();

}  // namespace sagix
