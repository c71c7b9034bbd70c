#include "ui/text_input.h"

#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using TextInput = test::Sagix;

constexpr int fx = 200, fy = 100;  // the field
constexpr int face_r = 400;        // the light grey face under it ends here
constexpr test::rect around{fx - 20, fy - 20, face_r + 20, fy + 30};  // the face and its border

// A light grey face with dark red around it, so that a stray pixel shows.
void draw_face() {
    setfillstyle(1, 4);
    bar(around.l, around.t, around.r, around.b);
    setfillstyle(1, 7);
    bar(fx - 10, fy - 10, face_r, fy + 20);
}

// The face as it should look: text in black from the field's start and, at
// cursor position cursor (-1: none), a white cell cut at x_end.
test::pixels expected_face(const std::string& text, int cursor, int x_end) {
    return test::drawn_by(around, [&] {
        draw_face();
        setcolor(0);
        outtextxy(fx, fy, text.c_str());
        if (cursor >= 0 && fx + 8 * cursor < x_end) {
            setfillstyle(1, 15);
            bar(fx + 8 * cursor, fy, std::min(fx + 8 * cursor + 8, x_end - 1), fy + 8);
        }
    });
}

struct entry_case {
    const char* what;
    std::vector<int> keys;  // without the closing Enter
    std::string text;       // what str holds
};

const entry_case cases[] = {
    {"Enter at once", {}, ""},
    {"a number", {'1', '2', '.', '5'}, "12.5"},
    {"Backspace takes the last character back", {'a', 'b', 'c', 8, 'd'}, "abd"},
    {"Backspace on an empty field", {8, 8}, ""},
    {"Backspace to empty and on", {'a', 8, 8, 'b'}, "b"},
    {"Tab and other control codes", {'a', 9, 1, 10, 26, 31, 0, 'b'}, "ab"},
    {"127 is a character",
     {127, 'x'},
     "\x7f"
     "x"},
    {"an arrow key types its second code", {0, 72}, "H"},
    {"function keys and Delete too", {0, 59, 0, 83}, ";S"},
    {"codes 128 to 255", {128, 'a', 0xE0, 0xE9, 200, 255}, "a"},
    {"blanks and punctuation", {' ', '-', '~', ' '}, " -~ "},
};

TEST_F(TextInput, KeySequencesWithEnter) {
    for (const entry_case& c : cases) {
        clear_device();
        script::reset();
        draw_face();
        for (int k : c.keys) script::key(k);
        script::key(13);
        char str[64] = "";
        EXPECT_TRUE(gr_input(fx, fy, str, sizeof str, face_r)) << c.what;
        EXPECT_EQ(std::string(str), c.text) << c.what;
        EXPECT_EQ(script::keys_left(), 0) << c.what;
        EXPECT_EQ(script::visibility(), -1) << c.what;
        EXPECT_TRUE(test::shows(around, expected_face(c.text, -1, face_r))) << c.what;
    }
}

TEST_F(TextInput, KeySequencesWhileTyping) {
    for (const entry_case& c : cases) {
        clear_device();
        script::reset();
        draw_face();
        for (int k : c.keys) script::key(k);
        char str[64] = "";
        EXPECT_THROW(gr_input(fx, fy, str, sizeof str, face_r), script::script_end);
        EXPECT_EQ(std::string(str), c.text) << c.what;
        const int cursor = static_cast<int>(c.text.size());
        EXPECT_TRUE(test::shows(around, expected_face(c.text, cursor, face_r))) << c.what;
    }
}

// Escape ends the entry at once, whatever was typed: the text is dropped,
// the field is left showing it without a cursor for the caller to put back
// what lay under it, and the keys after it stay for whoever reads next.
TEST_F(TextInput, EscapeCancelsTheEntry) {
    const entry_case escaped[] = {
        {"at once", {}, ""},
        {"after a number", {'1', '2', '.', '5'}, "12.5"},
        {"after a Backspace", {'a', 'b', 8}, "a"},
        {"after an extended key", {'a', 0, 72}, "aH"},
    };
    for (const entry_case& c : escaped) {
        clear_device();
        script::reset();
        draw_face();
        for (int k : c.keys) script::key(k);
        script::key(27);
        script::keys("zz");
        script::key(13);
        char str[64] = "";
        EXPECT_FALSE(gr_input(fx, fy, str, sizeof str, face_r)) << c.what;
        EXPECT_STREQ(str, "") << c.what;
        EXPECT_EQ(script::keys_left(), 3) << c.what;
        EXPECT_TRUE(test::shows(around, expected_face(c.text, -1, face_r))) << c.what;
    }
}

// A close of the window while an entry waits for keys ends it as Escape.
TEST_F(TextInput, ACloseOfTheWindowCancelsTheEntry) {
    draw_face();
    script::keys("ab");
    script::close_window();
    mouse_read();  // the reading that the close wakes
    char str[8] = "";
    EXPECT_FALSE(gr_input(fx, fy, str, sizeof str, face_r));
    EXPECT_STREQ(str, "");
    EXPECT_TRUE(close_requested());  // left for the command loop
    EXPECT_TRUE(test::shows(around, expected_face("ab", -1, face_r)));
}

TEST_F(TextInput, CursorCellIsNineByNineAndSharesAColumn) {
    draw_face();
    script::keys("ab");
    script::key(8);
    char str[8] = "";
    EXPECT_THROW(gr_input(fx, fy, str, sizeof str, face_r), script::script_end);
    // "a" at 200..207, the cursor back at position 1: 208..216 by 100..108;
    // painting cell 2 grey took column 216, cell 1 painted it white again.
    for (int py = fy - 1; py <= fy + 9; ++py)
        for (int px = 207; px <= 225; ++px) {
            const bool cell = px >= 208 && px <= 216 && py >= fy && py <= fy + 8;
            if (px == 207 && py >= fy && py < fy + 8) continue;  // the glyph's last column
            EXPECT_EQ(getpixel(px, py), cell ? 15 : 7) << px << "," << py;
        }
}

TEST_F(TextInput, BufferSizeBoundsTheText) {
    draw_face();
    script::keys("abcdef");
    script::key(8);
    script::enter("yz");
    char str[5] = "";
    gr_input(fx, fy, str, sizeof str, face_r);
    EXPECT_STREQ(str, "abcy");
    EXPECT_TRUE(test::shows(around, expected_face("abcy", -1, face_r)));
}

// The field ends at x_end: a character is taken while its glyph fits left of
// it, and the cursor cell is cut there or, when it would start there, not shown.
TEST_F(TextInput, FieldEndBoundsTheTextAndCutsTheCursor) {
    const struct {
        int x_end, chars;
    } ends[] = {{240, 5}, {244, 5}, {248, 6}, {209, 1}, {207, 0}, {200, 0}};
    for (const auto& e : ends) {
        clear_device();
        script::reset();
        draw_face();
        script::keys("abcdefghij");
        char str[64] = "";
        EXPECT_THROW(gr_input(fx, fy, str, sizeof str, e.x_end), script::script_end);
        const std::string typed = std::string("abcdefghij").substr(0, e.chars);
        EXPECT_EQ(std::string(str), typed) << e.x_end;
        EXPECT_TRUE(test::shows(around, expected_face(typed, e.chars, e.x_end))) << e.x_end;
        for (int py = fy - 1; py <= fy + 9; ++py) EXPECT_EQ(getpixel(e.x_end, py), 7) << e.x_end;
    }
}

}  // namespace
}  // namespace sagix
