// The plot's drawing kept to the plot area. Arrow heads and start circles
// are not held back by the glyphs' left margin, so without this a record near
// the left edge would mark the control panel until its row was redrawn.
#pragma once

#include "platform/graphics.h"

namespace sagix {

// While one lives, drawing lands at x >= 160 only; pixels inside the plot
// area are the same as unclipped. Not nested: the end gives the whole screen
// back.
class plot_clip {
   public:
    plot_clip() { set_clip(160, 0, screen_w - 1, screen_h - 1); }
    ~plot_clip() { clip_to_screen(); }
    plot_clip(const plot_clip&) = delete;
    plot_clip& operator=(const plot_clip&) = delete;
};

}  // namespace sagix
