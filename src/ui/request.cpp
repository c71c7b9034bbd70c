/*
 * Shows messages and prompts in a panel over the screen. request saves what lies beneath into the
 * shared buffer, and request_off puts it back and frees it. Each request needs its request_off
 * before the next: a second get_block would overwrite the pointer and lose the first block.
 */
#include "ui/request.h"

#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "state/state.h"
#include "ui/gadget.h"
#include "ui/mouse.h"
#include "ui/name_input.h"

namespace sagix {

void request(const char* s, const char* s2) {
    mouse_off();
    get_block(100, 200, 540, 280);
    gadget_box(100, 200, 540, 280);
    setcolor(0);
    rectangle(105, 203, 535, 275);
    line(105, 205, 535, 205);
    line(105, 207, 535, 207);
    setfillstyle(1, 7);
    int tw = textwidth(s);
    // Clears a gap in the frame lines, 10 pixels wider than the title on each side.
    bar(310 - tw / 2, 202, 330 + tw / 2, 210);
    outtextxy(320 - tw / 2, 202, s);
    tw = textwidth(s2);
    outtextxy(320 - tw / 2, 236, s2);
    mouse_on();
}

void request_off() {
    mouse_off();
    put_block(100, 200);
    mouse_on();
}

bool ask_file_name(const char* title, char* f, int size) {
    request(title, "");
    setcolor(0);
    outtextxy(150, 236, "File Name: ");
    f[0] = '\0';
    const bool taken = name_input(240, 236, f, size, 535);
    request_off();
    // Enter on an empty field also counts as taken, so the name is tested too.
    return taken && f[0] != '\0';
}

void show_failure(const char* s2) {
    // The frame holds 53 characters. A longer message keeps its end, which
    // says what failed, and the start of the name gives way to "...".
    constexpr std::size_t room = 53;
    std::string text = s2;
    // A message of 60 characters becomes "..." and its last 50.
    if (text.size() > room) text = "..." + text.substr(text.size() - (room - 3));
    request("SYSTEM REQUEST", text.c_str());
    mclick();
    request_off();
}

void get_block(int x1, int y1, int x2, int y2) {
    mouse_off();
    const int size = imagesize(x1, y1, x2, y2);
    buffer = size > 0 ? std::malloc(static_cast<std::size_t>(size)) : nullptr;
    if (buffer) getimage(x1, y1, x2, y2, buffer);
    mouse_on();
}

void put_block(int x1, int y1) {
    mouse_off();
    if (buffer) putimage(x1, y1, buffer, 0);
    std::free(buffer);
    // Null makes a repeated put_block draw nothing and free nothing.
    buffer = nullptr;
    mouse_on();
}

}  // namespace sagix
