/*
 * Draws the request panel on the scripted screen and reads pixels back, to pin down where its
 * frame, title gap, message and file name field lie and that it goes without a trace. While a
 * panel is up, the shared buffer holds the block under it; request_off puts that back and leaves
 * buffer null. ask_file_name and show_failure take their own panel down once their queued input is
 * enough. When the input runs out, script_end leaves the panel up to be looked at, and the test
 * calls request_off itself.
 */
#include "ui/request.h"

#include <cstring>
#include <string>

#include "support/fixture.h"
#include "support/pieces.h"

namespace sagix {
namespace {

using Request = test::Sagix;

// A screen where every pixel differs from its neighbours, so a restore that
// is off by one pixel or one colour shows.
void paint_pattern() {
    // One pixel across changes the colour by 7 and one down by 3, modulo 16. Some larger shifts
    // cancel out: 1 across and 3 down adds 7 + 9 = 16 and would not show.
    for (int py = 0; py < screen_h; ++py)
        for (int px = 0; px < screen_w; ++px) putpixel(px, py, (px * 7 + py * 3) % 16);
}

using test::grab;
using test::message_shown;
using test::same_pixels;
using test::text_shown;

// The gap for 14 characters: 112 pixels of text centred on x 320 run from 264 to 375, with 10 more
// cleared on the left and 11 on the right.
constexpr test::rect title{254, 202, 386, 210};

TEST_F(Request, PanelIsABevelledBoxWithAFrameAndThreeTitleRules) {
    request("", "");
    // The dark grey edges are drawn last and take both far corners.
    for (int px = 100; px <= 540; ++px) {
        EXPECT_EQ(getpixel(px, 200), px == 540 ? 8 : 15) << px;
        EXPECT_EQ(getpixel(px, 280), 8) << px;
    }
    for (int py = 200; py <= 280; ++py) {
        EXPECT_EQ(getpixel(100, py), py == 280 ? 8 : 15) << py;
        EXPECT_EQ(getpixel(540, py), 8) << py;
    }
    for (int py = 201; py <= 279; ++py) {
        const int frame = py >= 203 && py <= 275 ? 0 : 7;
        EXPECT_EQ(getpixel(105, py), frame) << py;
        EXPECT_EQ(getpixel(535, py), frame) << py;
    }
    // Outside the title gap, only rows 203, 205, 207 and 275 are black.
    for (int py = 201; py <= 279; ++py) {
        const bool rule = py == 203 || py == 205 || py == 207 || py == 275;
        // Columns 106 and 534 lie just inside the frame, 309 and 331 just outside the gap of an
        // empty title, so a rule that stops short at either end fails here.
        for (int px : {106, 200, 309, 331, 400, 534})
            EXPECT_EQ(getpixel(px, py), rule ? 0 : 7) << px;
    }
    EXPECT_EQ(getpixel(99, 200), 0);
    EXPECT_EQ(getpixel(541, 281), 0);
    request_off();
}

TEST_F(Request, EmptyTitleCutsATwentyOnePixelGap) {
    request("", "");
    for (int py : {203, 205, 207}) {
        for (int px = 310; px <= 330; ++px) EXPECT_EQ(getpixel(px, py), 7) << px << "," << py;
        EXPECT_EQ(getpixel(309, py), 0) << py;
        EXPECT_EQ(getpixel(331, py), 0) << py;
    }
    // An empty message draws nothing on its rows.
    for (int py = 236; py <= 243; ++py)
        for (int px = 106; px <= 534; ++px) ASSERT_EQ(getpixel(px, py), 7) << px << "," << py;
    request_off();
}

TEST_F(Request, FourteenCharacterTitleSitsCentredInItsGap) {
    request("SYSTEM REQUEST", "");
    for (int py : {203, 205, 207}) {
        EXPECT_EQ(getpixel(253, py), 0) << py;
        EXPECT_EQ(getpixel(387, py), 0) << py;
        for (int px = 254; px <= 263; ++px) EXPECT_EQ(getpixel(px, py), 7) << px;
        for (int px = 376; px <= 386; ++px) EXPECT_EQ(getpixel(px, py), 7) << px;
    }
    EXPECT_TRUE(text_shown(title, 264, 202, "SYSTEM REQUEST"));
    request_off();
}

TEST_F(Request, MessageIsCentredOnRow236) {
    // Lengths 18, 15, 1 and 3 cover even and odd counts, and the second starts with a blank.
    const char* cases[] = {"abc file not found", " file not found", "x", "odd"};
    for (const char* message : cases) {
        clear_device();
        request("T", message);
        EXPECT_TRUE(message_shown(message)) << message;
        request_off();
    }
}

TEST_F(Request, OffRestoresTheScreenExactlyAndReleasesTheBlock) {
    paint_pattern();
    const test::pixels before = grab();
    const int shown = script::visibility();
    request("SYSTEM REQUEST", "some message");
    EXPECT_NE(buffer, nullptr);
    // Without this, a request that drew nothing would pass the restore check below.
    EXPECT_NE(grab(), before);
    // The count must already match while the panel is up, so request has to balance its own hiding
    // of the cursor and not leave that to request_off.
    EXPECT_EQ(script::visibility(), shown);
    request_off();
    EXPECT_TRUE(same_pixels(grab(), before));
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(script::visibility(), shown);
}

TEST_F(Request, BlockCanBePutBackElsewhere) {
    paint_pattern();
    const test::pixels saved = grab({10, 20, 19, 24});
    get_block(10, 20, 19, 24);
    put_block(300, 400);
    EXPECT_TRUE(test::shows({300, 400, 309, 404}, saved));
    EXPECT_EQ(buffer, nullptr);
    // With no block held, put_block draws nothing.
    const test::pixels before = grab();
    put_block(0, 0);
    EXPECT_TRUE(same_pixels(grab(), before));
}

TEST_F(Request, FileNamePromptTakesTheNameAndLeavesNoTrace) {
    paint_pattern();
    const test::pixels before = grab();
    script::enter("field.rad");
    // Old text in the array shows that the typed name replaces it.
    char f[255] = "stale";
    ask_file_name("LOAD FILE", f, sizeof f);
    EXPECT_STREQ(f, "field.rad");
    EXPECT_TRUE(same_pixels(grab(), before));
    EXPECT_EQ(buffer, nullptr);
}

TEST_F(Request, FileNamePromptShowsItsLabelAndStopsAtTheFrame) {
    script::keys(std::string(40, 'w'));
    char f[255];
    EXPECT_THROW(ask_file_name("SAVE FILE", f, sizeof f), script::script_end);
    EXPECT_EQ(std::strlen(f), 40u);
    // "File Name: " then the last 36 characters from x 240 to 527; the
    // cursor cell is cut at the frame, which stays black.
    const test::rect label{106, 236, 239, 243}, name{240, 236, 527, 243};
    EXPECT_TRUE(text_shown(label, 150, 236, "File Name: "));
    EXPECT_TRUE(text_shown(name, 240, 236, std::string(36, 'w')));
    for (int py = 236; py <= 244; ++py) {
        // Cell 36 starts at 240 + 8 * 36 = 528; nine pixels wide, it would reach 536 and cover the
        // frame at 535.
        for (int px = 528; px <= 534; ++px) EXPECT_EQ(getpixel(px, py), 15) << px << "," << py;
        EXPECT_EQ(getpixel(535, py), 0) << py;
    }
    request_off();
}

TEST_F(Request, FailureWaitsForAClickAndLeavesItInMouse) {
    paint_pattern();
    const test::rect panel{100, 200, 540, 280};
    const test::pixels before = grab(panel);
    // A reading with no button down comes first, and must not end the wait.
    script::sample(10, 10);
    script::click(300, 250);
    show_failure("abc file not found");
    EXPECT_EQ(mouse.x, 300);
    EXPECT_EQ(mouse.y, 250);
    EXPECT_EQ(script::samples_left(), 1);  // the release is left for the loop
    EXPECT_TRUE(test::shows(panel, before));
    EXPECT_EQ(buffer, nullptr);
}

TEST_F(Request, FailurePanelIsTitledSystemRequest) {
    EXPECT_THROW(show_failure("abc file not found"), script::script_end);
    EXPECT_TRUE(text_shown(title, 264, 202, "SYSTEM REQUEST"));
    EXPECT_TRUE(message_shown("abc file not found"));
    request_off();
}

}  // namespace
}  // namespace sagix
