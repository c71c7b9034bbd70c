// The file name field: names up to 255 bytes whatever the field's width,
// the end of a long one shown, bytes kept as typed, and a character the
// font lacks drawn as a hollow box.
#include "ui/name_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/graphics.h"
#include "support/fixture.h"
#include "support/pieces.h"
#include "support/screen.h"
#include "ui/request.h"

namespace sagix {
namespace {

using NameField = test::Sagix;

// The field of ask_file_name: 36 cells from x 240, on the panel's grey.
constexpr int fx = 240, fy = 236, fend = 535;

// The field's pixels as they should be: grey, shown as the text in black
// from fx, then the cursor cell (white) at cell k, cut at fend.
// A box in cell box_at, if given.
test::pixels field_picture(const std::string& text, int cursor, int box_at = -1) {
    return test::drawn_by({fx, fy, fend - 1, fy + 8}, [&] {
        setfillstyle(1, 7);
        bar(fx, fy, fend - 1, fy + 8);
        setcolor(0);
        outtextxy(fx, fy, text.c_str());
        if (box_at >= 0) rectangle(fx + 8 * box_at + 1, fy + 1, fx + 8 * box_at + 6, fy + 7);
        setfillstyle(1, 15);
        const int left = fx + 8 * cursor;
        if (left < fend) bar(left, fy, left + 8 < fend ? left + 8 : fend - 1, fy + 8);
    });
}

TEST_F(NameField, TakesLongNamesAndShowsTheirEnd) {
    const struct {
        const char* what;
        std::string typed;
        std::string stored;
        std::string shown;  // the field's characters while the entry waits
    } cases[] = {
        {"a short name", "ab.txt", "ab.txt", "ab.txt"},
        {"36 characters fill the field", std::string(30, 'a') + "bb.txt",
         std::string(30, 'a') + "bb.txt", std::string(30, 'a') + "bb.txt"},
        {"a long name scrolls", std::string(60, 'a') + "/data/field.txt",
         std::string(60, 'a') + "/data/field.txt", std::string(21, 'a') + "/data/field.txt"},
        {"255 bytes and no more", std::string(300, 'z'), std::string(255, 'z'),
         std::string(36, 'z')},
        {"Backspace takes back one", "abcd\b\bX", "abX", "abX"},
    };
    for (const auto& c : cases) {
        script::reset();
        clear_device();
        script::keys(c.typed);
        char f[name_size];
        EXPECT_THROW(name_input(fx, fy, f, sizeof f, fend), script::script_end) << c.what;
        EXPECT_EQ(std::string(f), c.stored) << c.what;
        const int cursor = std::min<int>(36, static_cast<int>(c.shown.size()));
        EXPECT_TRUE(test::shows({fx, fy, fend - 1, fy + 8}, field_picture(c.shown, cursor)))
            << c.what;
    }
}

// "n", e acute, "o.txt" in UTF-8: the two bytes of the accented letter are
// one character, shown as a box in the second cell; Backspace after it takes
// both bytes.
TEST_F(NameField, KeepsUtf8BytesAndBoxesWhatTheFontLacks) {
    script::keys("n\xC3\xA9o.txt");
    char f[name_size];
    EXPECT_THROW(name_input(fx, fy, f, sizeof f, fend), script::script_end);
    EXPECT_EQ(std::string(f), "n\xC3\xA9o.txt");
    EXPECT_TRUE(test::shows({fx, fy, fend - 1, fy + 8}, field_picture("n o.txt", 7, 1)));

    script::reset();
    script::keys("a\xC3\xA9\b");
    script::key(13);
    name_input(fx, fy, f, sizeof f, fend);
    EXPECT_EQ(std::string(f), "a");
}

}  // namespace
}  // namespace sagix
