// The plot area as a PNG, SVG or PDF, through the same complete-or-nothing
// write as every file the program makes. The vector pictures replay what the
// device drew when the plot was drawn again after the blackout.
#include "export/picture.h"

#include <cctype>
#include <cstring>

#include "export/plot_area.h"
#include "export/png.h"
#include "export/scene.h"
#include "export/vector.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "plot/field.h"

namespace sagix {

namespace {

constexpr clip_rect plot_rect{plot_left, 0, plot_left + plot_size - 1, plot_size - 1};

bool ends_with(const char* name, const char* ending) {
    const std::size_t n = std::strlen(name), e = std::strlen(ending);
    if (n < e) return false;
    for (std::size_t k = 0; k < e; ++k)
        if (std::tolower(static_cast<unsigned char>(name[n - e + k])) != ending[k]) return false;
    return true;
}

// The file name written by put, which gets the open file.
template <class Put>
bool write_with(const char* name, Put put) {
    pending_file out = begin_write(name);
    if (out.f && !put(out.f)) {
        abandon_write(out);
        return false;
    }
    return finish_write(out);
}

std::uint8_t area[plot_size * plot_size];

bool write_png(const char* name, const std::uint8_t* colours, std::size_t stride) {
    return write_with(
        name, [&](std::FILE* f) { return put_png(f, plot_size, plot_size, colours, stride); });
}

// The plot drawn as the device records it, written as a vector picture.
bool draw_vector(const char* name, picture_format format) {
    scene drawing;
    {
        const recording on(drawing);
        repaint();
    }
    const vector_format kind =
        format == picture_format::svg ? vector_format::svg : vector_format::pdf;
    return write_with(name, [&](std::FILE* f) { return put_vector(f, kind, drawing, plot_rect); });
}

}  // namespace

picture_format format_of(const char* name) {
    if (ends_with(name, ".png")) return picture_format::png;
    if (ends_with(name, ".svg")) return picture_format::svg;
    if (ends_with(name, ".pdf")) return picture_format::pdf;
    return picture_format::bmp;
}

bool export_picture(const char* name, picture_format format) {
    take_plot_area(area);
    if (format != picture_format::png) return draw_vector(name, format);
    const bool written = write_png(name, area, plot_size);
    repaint();
    return written;
}

bool draw_picture(const char* name, picture_format format) {
    if (format != picture_format::png) return draw_vector(name, format);
    repaint();
    // Straight from the screen's rows: nothing is drawn while they are written.
    return write_png(name, framebuffer() + plot_left, screen_w);
}

}  // namespace sagix
