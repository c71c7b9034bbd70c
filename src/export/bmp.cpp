// .BMP: the plot area read back pixel by pair, blanked line by line from the
// bottom as it goes, and written behind the 118-byte header of BMP.HDR; or,
// for a name ending in a picture format's extension, that picture.
//
// buf1 holds the header and lines 479 to 240, buf2 lines 239 to 0; each line
// is 240 bytes, the left pixel of a pair in the high four bits.
#include "export/bmp.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "export/picture.h"
#include "export/plot_area.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/mouse.h"
#include "ui/request.h"

namespace sagix {

namespace {

constexpr long header_size = 118;
constexpr long half_size = 240L * 240;  // one half of the plot area, two pixels a byte

// Lines from_y down to to_y of the plot area read into area, packed into out
// from position p on.
void pack_half(unsigned char* out, long p, const std::uint8_t* area, int from_y, int to_y) {
    for (int py = from_y; py >= to_y; --py, p += 240) {
        const std::uint8_t* line = area + py * plot_size;
        unsigned char* packed = out + p;
        for (int k = 0; k < 240; ++k)
            packed[k] = static_cast<unsigned char>(line[2 * k] * 16 + line[2 * k + 1]);
    }
}

bool write_image(const char* name, const unsigned char* buf1, const unsigned char* buf2) {
    pending_file out = begin_write(name);
    if (out.f) {
        std::fwrite(buf1, 1, header_size + half_size, out.f);
        std::fwrite(buf2, 1, half_size, out.f);
    }
    return finish_write(out);
}

enum class outcome { no_memory, unreadable_template, written, not_written };

// The header from the template open in fp, which it closes, then the plot
// area, read and blanked, all in memory before the file name is written.
// A template whose reading fails is as good as none: the screen is not
// touched.
outcome save_plot(const char* name) {
    auto* buf1 = static_cast<unsigned char*>(std::malloc(header_size + half_size));
    auto* buf2 = static_cast<unsigned char*>(std::malloc(half_size));
    auto* area = static_cast<std::uint8_t*>(std::malloc(plot_size * plot_size));
    const bool held = buf1 && buf2 && area;
    outcome result = outcome::no_memory;
    if (held) {
        std::fseek(fp, 0, SEEK_SET);
        // A short template leaves EOF, cut to a byte, in the bytes it lacks.
        for (long p = 0; p < header_size; ++p) buf1[p] = static_cast<unsigned char>(std::fgetc(fp));
        if (std::ferror(fp)) result = outcome::unreadable_template;
    }
    std::fclose(fp);
    fp = nullptr;
    if (held && result != outcome::unreadable_template) {
        take_plot_area(area);
        pack_half(buf1, header_size, area, 479, 240);
        pack_half(buf2, 0, area, 239, 0);
        result = write_image(name, buf1, buf2) ? outcome::written : outcome::not_written;
    }
    std::free(buf1);
    std::free(buf2);
    std::free(area);
    return result;
}

}  // namespace

bmp_result export_bmp(const char* name) {
    fp = open_asset("BMP.HDR");
    if (!fp) return bmp_result::no_template;
    switch (save_plot(name)) {
        case outcome::no_memory:
            return bmp_result::no_memory;
        case outcome::unreadable_template:
            return bmp_result::no_template;
        case outcome::written:
            repaint();
            return bmp_result::written;
        case outcome::not_written:
            break;
    }
    repaint();
    return bmp_result::not_written;
}

void bmp() {
    press_button(button::bmp);
    mouse_off();
    char f[255];
    if (!ask_file_name("SAVE .BMP GRAPHICS FILE", f, 255)) {
        release_button(button::bmp);
        mouse_on();
        return;
    }
    const picture_format format = format_of(f);
    const std::string name = format == picture_format::bmp ? std::string(f) + ".BMP" : f;
    const bmp_result done = format == picture_format::bmp          ? export_bmp(name.c_str())
                            : export_picture(name.c_str(), format) ? bmp_result::written
                                                                   : bmp_result::not_written;
    if (done == bmp_result::no_template) show_failure(" BMP.HDR file is required");
    if (done == bmp_result::not_written) show_failure(write_error_text(name).c_str());
    release_button(button::bmp);
    mouse_on();
}

}  // namespace sagix
