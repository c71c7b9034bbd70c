// The splash: sagix.bmp, a 360 x 180 picture of 4-bit pixels behind a
// 118-byte header, drawn in a framed window until a click. Only its bottom
// 179 rows are drawn; the header and the file's palette are not read.
#include "core/about.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/driver.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "state/state.h"
#include "ui/buttons.h"
#include "ui/gadget.h"
#include "ui/mouse.h"
#include "ui/request.h"

namespace sagix {

namespace {

constexpr std::size_t picture_size = 118 + 180 * 180;

// Rows from the bottom of the picture up, two pixels a byte, the left one in
// the high four bits.
void draw_picture(const unsigned char* pic) {
    std::size_t p = 118;
    for (int r = 180; r >= 2; --r) {
        for (int c = 1; c <= 359; c += 2) {
            putpixel(c + 138, r + 110, pic[p] >> 4);
            putpixel(c + 139, r + 110, pic[p] & 15);
            ++p;
        }
    }
}

}  // namespace

void about() {
    press_button(button::title);
    get_block(100, 100, 540, 300);
    auto* pic = static_cast<unsigned char*>(std::malloc(picture_size));
    mouse_off();
    setcolor(15);
    gadget_box(100, 100, 540, 300);
    setfillstyle(1, 10);
    bar(110, 110, 530, 290);
    fp = open_asset("sagix.bmp");
    if (!fp) {
        std::free(pic);
        std::printf("SAGIX.BMP File required");
        std::fflush(stdout);
        exit_program(1);
    }
    if (pic) {
        // Whatever a short file leaves unfilled shows as black.
        const std::size_t got = std::fread(pic, 1, picture_size, fp);
        std::memset(pic + got, 0, picture_size - got);
        draw_picture(pic);
    }
    std::fclose(fp);
    fp = nullptr;
    delay(300);
    std::free(pic);
    mclick();
    put_block(100, 100);
    release_button(button::title);
    show_pointer_and_pause();
}

}  // namespace sagix
