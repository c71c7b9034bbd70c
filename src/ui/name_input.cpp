#include "ui/name_input.h"

#include <cstring>
#include <vector>

#include "platform/driver.h"
#include "platform/graphics.h"
#include "state/state.h"

namespace sagix {

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Where each character of str starts: a UTF-8 sequence is one character,
// any other byte one of its own.
std::vector<int> characters(const char* str, int len) {
    std::vector<int> starts;
    for (int k = 0; k < len; ++k)
        if (k == 0 || !continuation(static_cast<unsigned char>(str[k])) ||
            static_cast<unsigned char>(str[k - 1]) < 0x80)
            starts.push_back(k);
    return starts;
}

// The field drawn afresh: light grey, the last characters that fit, and the
// white cursor cell after them, cut at x_end; no cursor once done.
void show(int x, int y, const char* str, int len, int x_end, bool done) {
    const int cells = (x_end - x) / 8;
    const std::vector<int> starts = characters(str, len);
    const int count = static_cast<int>(starts.size());
    const int first = count > cells ? count - cells : 0;
    setfillstyle(1, 7);
    bar(x, y, x_end - 1, y + 8);
    setcolor(0);
    for (int k = first; k < count; ++k) {
        const int left = x + 8 * (k - first);
        const auto c = static_cast<unsigned char>(str[starts[static_cast<std::size_t>(k)]]);
        if (c < 0x80) {
            s[0] = static_cast<char>(c);
            s[1] = '\0';
            outtextxy(left, y, s);
        } else {
            rectangle(left + 1, y + 1, left + 6, y + 7);
        }
    }
    if (done) return;
    const int left = x + 8 * (count - first);
    if (left >= x_end) return;
    setfillstyle(1, 15);
    bar(left, y, left + 8 < x_end ? left + 8 : x_end - 1, y + 8);
}

}  // namespace

bool name_input(int x, int y, char* str, int size, int x_end) {
    int len = 0;
    str[0] = '\0';
    text_entry(true);
    show(x, y, str, len, x_end, false);
    bool taken = true;
    for (;;) {
        const int code = getch();
        if (code == 13 || code == 27) {
            taken = code == 13;
            show(x, y, str, len, x_end, true);
            if (!taken) str[0] = '\0';
            break;
        }
        if (code == 8 && len > 0) {
            len = characters(str, len).back();
            str[len] = '\0';
        } else if (code >= 32 && code <= 255 && len < size - 1) {
            str[len++] = static_cast<char>(code);
            str[len] = '\0';
        } else {
            continue;
        }
        show(x, y, str, len, x_end, false);
    }
    text_entry(false);
    return taken;
}

}  // namespace sagix
