// The plot area as a PNG, through the same complete-or-nothing write as
// every file the program makes.
#include "export/picture.h"

#include <cctype>
#include <cstring>

#include "export/plot_area.h"
#include "export/png.h"
#include "platform/files.h"
#include "plot/field.h"

namespace sagix {

namespace {

bool ends_with(const char* name, const char* ending) {
    const std::size_t n = std::strlen(name), e = std::strlen(ending);
    if (n < e) return false;
    for (std::size_t k = 0; k < e; ++k)
        if (std::tolower(static_cast<unsigned char>(name[n - e + k])) != ending[k]) return false;
    return true;
}

bool write_png(const char* name, const std::uint8_t* area) {
    pending_file out = begin_write(name);
    if (out.f && !put_png(out.f, plot_size, plot_size, area)) {
        abandon_write(out);
        return false;
    }
    return finish_write(out);
}

}  // namespace

picture_format format_of(const char* name) {
    return ends_with(name, ".png") ? picture_format::png : picture_format::bmp;
}

bool export_picture(const char* name, picture_format) {
    static std::uint8_t area[plot_size * plot_size];
    take_plot_area(area);
    const bool written = write_png(name, area);
    repaint();
    return written;
}

}  // namespace sagix
