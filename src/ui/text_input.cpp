#include "ui/text_input.h"

#include <cstdio>
#include <cstring>

#include "platform/driver.h"
#include "platform/graphics.h"
#include "state/state.h"

namespace sagix {

namespace {

// The 9 x 9 cell of position k, which shares its edge columns with its
// neighbours, cut at the end of the field; a cell that starts there is not
// drawn at all.
void paint_cell(int x, int y, int k, int x_end, int colour) {
    setfillstyle(1, colour);
    const int left = x + 8 * k;
    if (left >= x_end) return;
    const int right = left + 8;
    bar(left, y, right < x_end ? right : x_end - 1, y + 8);
}

}  // namespace

bool gr_input(int x, int y, char* str, int size, int x_end) {
    const int cells = (x_end - x) / 8;
    const int limit = cells < size - 1 ? cells : size - 1;
    int curs = 0;
    bool taken = true;
    text_field(x, y, x_end);
    text_entry(true);
    setcolor(0);
    paint_cell(x, y, 0, x_end, 15);
    for (;;) {
        const signed char ch = static_cast<signed char>(getch());
        if (ch == 13 || ch == 27) {
            taken = ch == 13;
            str[taken ? curs : 0] = '\0';
            paint_cell(x, y, curs, x_end, 7);
            break;
        }
        if (ch == 8 && curs > 0) {
            paint_cell(x, y, curs, x_end, 7);
            --curs;
            paint_cell(x, y, curs, x_end, 15);
            str[curs] = '\0';
        } else if (ch > 31 && curs < limit) {
            std::snprintf(s, sizeof s, "%c", ch);
            paint_cell(x, y, curs, x_end, 7);
            outtextxy(x + 8 * curs, y, s);
            str[curs] = ch;
            str[++curs] = '\0';
            paint_cell(x, y, curs, x_end, 15);
        }
    }
    text_entry(false);
    return taken;
}

}  // namespace sagix
