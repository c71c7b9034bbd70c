// .BMP: the plot area read back pixel by pair, blanked line by line from the
// bottom as it goes, and written behind the 118-byte header of BMP.HDR.
//
// buf1 holds the header and lines 479 to 240, buf2 lines 239 to 0; each line
// is 240 bytes, the left pixel of a pair in the high four bits.
#include "export/bmp.h"

#include <cstdio>
#include <cstdlib>
#include <string>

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

// Lines from_y down to to_y into out from position p on, each line blanked
// once it is read. The lines are read straight from the framebuffer and
// blanked with a one-line bar: the same result as a getpixel and a putpixel
// for every pixel, in a fraction of the time.
void read_half(unsigned char* out, long p, int from_y, int to_y) {
    const std::uint8_t* screen = framebuffer();
    setfillstyle(1, 0);
    for (int py = from_y; py >= to_y; --py) {
        const std::uint8_t* line = screen + py * screen_w + 160;
        unsigned char* packed = out + p;
        for (int k = 0; k < 240; ++k)
            packed[k] = static_cast<unsigned char>(line[2 * k] * 16 + line[2 * k + 1]);
        p += 240;
        bar(160, py, 639, py);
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
    outcome result = outcome::no_memory;
    if (buf1 && buf2) {
        std::fseek(fp, 0, SEEK_SET);
        // A short template leaves EOF, cut to a byte, in the bytes it lacks.
        for (long p = 0; p < header_size; ++p) buf1[p] = static_cast<unsigned char>(std::fgetc(fp));
        if (std::ferror(fp)) result = outcome::unreadable_template;
    }
    std::fclose(fp);
    fp = nullptr;
    if (buf1 && buf2 && result != outcome::unreadable_template) {
        read_half(buf1, header_size, 479, 240);
        read_half(buf2, 0, 239, 0);
        result = write_image(name, buf1, buf2) ? outcome::written : outcome::not_written;
    }
    std::free(buf1);
    std::free(buf2);
    return result;
}

}  // namespace

void bmp() {
    press_button(button::bmp);
    mouse_off();
    char f[255];
    if (!ask_file_name("SAVE .BMP GRAPHICS FILE", f, 255)) {
        release_button(button::bmp);
        mouse_on();
        return;
    }
    fp = open_asset("BMP.HDR");
    if (!fp) {
        show_failure(" BMP.HDR file is required");
    } else {
        const std::string name = std::string(f) + ".BMP";
        const outcome done = save_plot(name.c_str());
        if (done == outcome::written || done == outcome::not_written) repaint();
        if (done == outcome::unreadable_template) show_failure(" BMP.HDR file is required");
        if (done == outcome::not_written) show_failure((name + " file write error").c_str());
    }
    release_button(button::bmp);
    mouse_on();
}

}  // namespace sagix
