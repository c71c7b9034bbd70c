#include "export/plot_area.h"

#include <cstring>

#include "platform/graphics.h"

namespace sagix {

// Each line is read straight from the framebuffer and blanked with a
// one-line bar: the same result as a getpixel and a putpixel for every
// pixel, in a fraction of the time.
void take_plot_area(std::uint8_t* out) {
    const std::uint8_t* screen = framebuffer();
    setfillstyle(1, 0);
    for (int py = plot_size - 1; py >= 0; --py) {
        std::memcpy(out + py * plot_size, screen + py * screen_w + plot_left, plot_size);
        bar(plot_left, py, plot_left + plot_size - 1, py);
    }
}

}  // namespace sagix
