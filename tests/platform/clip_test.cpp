// The clip rectangle: every drawing call, clipped, leaves exactly the pixels
// it draws unclipped inside the rectangle and nothing outside it.
#include <climits>
#include <functional>
#include <vector>

#include "platform/graphics.h"
#include "support/fixture.h"
#include "support/screen.h"

namespace sagix {
namespace {

using Clip = test::Sagix;

using test::grab;
using test::same_pixels;

// draw runs twice for each clip, once unclipped and once clipped, so it must draw the same thing
// each time and leave the clip alone.
struct shape {
    const char* name;
    std::function<void()> draw;
};

// A block of 30 x 20 pixels in stripes of every colour.
std::vector<std::uint8_t> striped_block() {
    // The header is width 30 and height 20, low byte first. The colours run on from row to row,
    // and as 30 is no multiple of 16, the second row starts at colour 14 and the stripes slant.
    std::vector<std::uint8_t> block = {30, 0, 20, 0};
    for (int k = 0; k < 30 * 20; ++k) block.push_back(static_cast<std::uint8_t>(k % 16));
    return block;
}

// Every path of every primitive, each crossing the edges of the clips below.
const std::vector<shape>& shapes() {
    static const std::vector<shape> all = {
        {"shallow line inside the screen", [] { line(20, 30, 600, 250); }},
        {"steep line inside the screen", [] { line(150, 5, 330, 470); }},
        {"falling line inside the screen", [] { line(10, 400, 630, 60); }},
        {"diagonal", [] { line(0, 0, 479, 479); }},
        {"horizontal line", [] { line(-20, 120, 700, 120); }},
        {"vertical line", [] { line(200, -30, 200, 900); }},
        {"short line leaving the screen", [] { line(-100, 90, 300, 130); }},
        {"short steep line leaving the screen", [] { line(180, -200, 260, 300); }},
        {"long line", [] { line(-1000, -400, 2000, 900); }},
        {"long steep line", [] { line(600, -2000, -300, 2000); }},
        {"line to far away", [] { line(160, 0, 1000000000, 1000000000); }},
        {"single point", [] { line(200, 100, 200, 100); }},
        {"rectangle", [] { rectangle(120, 40, 310, 210); }},
        {"circle inside the screen", [] { circle(250, 150, 100); }},
        {"circles over one edge of a clip",
         [] {
             // Against the clip 100,50 to 300,200 these cross the right edge (columns 210 to 330),
             // the left (70 to 190), the top (rows 10 to 70) and the bottom (160 to 220). The last
             // also crosses the bottom, but with its centre outside the clip.
             circle(270, 125, 60);
             circle(130, 125, 60);
             circle(200, 40, 30);
             circle(200, 190, 30);
             circle(200, 240, 60);
         }},
        {"circle over the screen's edge", [] { circle(100, 60, 300); }},
        {"large circle", [] { circle(320, 2000, 1900); }},
        {"very large circle", [] { circle(-3000, 240, 3200); }},
        {"bar", [] { bar(90, 40, 170, 260); }},
        {"bar over the whole screen", [] { bar(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
        {"text", [] { outtextxy(96, 196, "CLIPPED TEXT ON THE EDGES"); }},
        {"text off the character grid", [] { outtextxy(155, 45, "WWWWWWWWWWWWWWWWWWWWWWWWWWW"); }},
        {"text over the screen's edge", [] { outtextxy(-5, 476, "WWW"); }},
        {"pixels",
         [] {
             for (int k = 0; k < 640; k += 7) putpixel(k, k % 480, k % 15 + 1);
         }},
        {"image",
         [] {
             const std::vector<std::uint8_t> block = striped_block();
             // Columns 145 to 174 cross the plot area's left edge at 160, and rows 190 to 209
             // cross the second clip's bottom at 200. The other copy crosses that clip's right
             // edge at 300 and its top at 50.
             putimage(145, 190, block.data(), 0);
             putimage(290, 35, block.data(), 0);
         }},
    };
    return all;
}

struct clip_case {
    int l, t, r, b;
    test::rect inside;  // what the rectangle is on the screen; l > r when empty
};

const clip_case clips[] = {
    {160, 0, 639, 479, {160, 0, 639, 479}},
    {100, 50, 300, 200, {100, 50, 300, 200}},
    {300, 200, 100, 50, {100, 50, 300, 200}},  // corners the other way round
    {-50, -50, 20, 700, {0, 0, 20, 479}},      // cut to the screen
    {200, 100, 200, 100, {200, 100, 200, 100}},
    {700, 0, 800, 10, {1, 0, 0, -1}},  // off the screen: empty
};

// All four bounds are inclusive. For the empty rectangle {1, 0, 0, -1} no pixel passes, so the
// expected picture is the bare background.
bool inside(const test::rect& a, int px, int py) {
    return px >= a.l && px <= a.r && py >= a.t && py <= a.b;
}

// A screen of stripes under the drawing, so that a pixel drawn outside the
// clip in the background's colour would still show.
void background() {
    for (int row = 0; row < screen_h; ++row) {
        setfillstyle(1, row / 8 % 16);
        bar(0, row, screen_w - 1, row);
    }
    // Set after the stripes, which change the fill colour as they go. The shapes set no colours
    // themselves, so both drawings of a shape start from the same ones.
    setcolor(14);
    setfillstyle(1, 13);
}

TEST_F(Clip, DrawingKeepsInsideExactlyTheUnclippedPixels) {
    for (const clip_case& c : clips) {
        for (const shape& s : shapes()) {
            // The clip of the previous shape is still set here. clear_device has to lift it, as
            // the last test checks, or the stripes would be painted only inside the old rectangle.
            clear_device();
            background();
            const test::pixels under = grab();
            s.draw();
            const test::pixels unclipped = grab();
            // Starts as the bare stripes and takes over the unclipped drawing's pixels only inside
            // the rectangle, so one comparison finds both missing pixels and stray ones.
            test::pixels want = under;
            for (int py = 0; py < screen_h; ++py)
                for (int px = 0; px < screen_w; ++px)
                    if (inside(c.inside, px, py))
                        want[py * screen_w + px] = unclipped[py * screen_w + px];
            // The same background again, painted before the clip is set so that it covers the
            // whole screen.
            clear_device();
            background();
            set_clip(c.l, c.t, c.r, c.b);
            s.draw();
            EXPECT_TRUE(same_pixels(grab(), want))
                << s.name << " clipped to " << c.l << "," << c.t << "," << c.r << "," << c.b;
        }
    }
}

TEST_F(Clip, ReadsAreNotClipped) {
    setfillstyle(1, 6);
    bar(0, 0, 639, 479);
    set_clip(160, 0, 639, 479);
    EXPECT_EQ(getpixel(10, 10), 6);
    // Columns 150 to 169 lie across the clip's left edge, ten on each side of 160. The check
    // starts at byte 4, past the width and height.
    std::vector<std::uint8_t> block(imagesize(150, 0, 169, 0));
    getimage(150, 0, 169, 0, block.data());
    for (std::size_t k = 4; k < block.size(); ++k) EXPECT_EQ(block[k], 6) << k;
}

TEST_F(Clip, TheWholeScreenComesBack) {
    set_clip(160, 0, 639, 479);
    clip_to_screen();
    setfillstyle(1, 4);
    bar(0, 0, 639, 479);
    EXPECT_EQ(test::count_colour(4), screen_w * screen_h);
    // clear_device must lift a clip too. It also wipes the bar's pixels of colour 4, so that only
    // the line is counted: 640 pixels across the whole screen, where a clip still set would leave
    // 480.
    set_clip(160, 0, 639, 479);
    clear_device();
    setcolor(4);
    line(0, 0, 639, 0);
    EXPECT_EQ(test::count_colour(4), screen_w);
}

}  // namespace
}  // namespace sagix
