#include "records/data.h"

#include <string>
#include <vector>

#include "core/program.h"
#include "support/fixture.h"
#include "support/panel.h"
#include "support/pieces.h"

namespace sagix {
namespace {

using test::plot_area;
using test::shows;

// A listing page as it should look: the lines from y 0 down, 8 pixels apart.
test::pixels page(int paper, int ink, const std::vector<std::string>& lines,
                  const char* prompt = nullptr) {
    return test::drawn_by(plot_area, [&] {
        setfillstyle(1, paper);
        bar(160, 0, 639, 479);
        setcolor(ink);
        for (std::size_t k = 0; k < lines.size(); ++k)
            outtextxy(160, static_cast<int>(k) * 8, lines[k].c_str());
        if (prompt) outtextxy(160, 472, prompt);
    });
}

// Record k of the longer listings: values that keep every line 58 characters.
void fill_records(int count) {
    for (int k = 1; k <= count; ++k) {
        x[k] = static_cast<float>(k);
        y[k] = -0.5f * k;
        u[k] = 0.125f * k;
        v[k] = 1000.0f - k;
    }
}

std::string line_of(int k) {
    char text[128];
    std::snprintf(text, sizeof text, "%4d-  x=%10.3f y=%10.3f u=%10.3f v=%10.3f", k, k * 1.0,
                  -0.5 * k, 0.125 * k, 1000.0 - k);
    return text;
}

std::vector<std::string> lines_of(int first, int last) {
    std::vector<std::string> out;
    for (int k = first; k <= last; ++k) out.push_back(line_of(k));
    return out;
}

// 50 ms for the pressed button; the 200 ms pause comes before the last wait.
constexpr long long at_page_break = 50;
constexpr long long at_last_wait = 250;

const char* const prompt = "Press mouse button for the next page";

using Data = test::Sagix;

TEST_F(Data, AfterNewOneLineOfZerosAndNoPrompt) {
    EXPECT_THROW(data(), script::script_end);
    EXPECT_EQ(script::clock_ms(), at_last_wait);
    EXPECT_EQ(script::visibility(), -2);
    EXPECT_TRUE(shows(plot_area,
                      page(8, 7, {"   1-  x=     0.000 y=     0.000 u=     0.000 v=     0.000"})));
}

TEST_F(Data, FiftyEightRecordsFillOnePageAndTheClickReturns) {
    fill_records(59);
    n = 60;
    EXPECT_THROW(data(), script::script_end);
    EXPECT_EQ(script::clock_ms(), at_last_wait);
    EXPECT_TRUE(shows(plot_area, page(8, 7, lines_of(1, 59))));

    script::reset();
    clear_device();
    script::click(300, 200);
    data();
    EXPECT_EQ(mouse.x, 300);
    EXPECT_EQ(mouse.y, 200);
    EXPECT_EQ(script::visibility(), -1);
    EXPECT_EQ(script::clock_ms(), at_last_wait + 200);
    EXPECT_EQ(n, 60);
    // The DATA button released.
    EXPECT_EQ(getpixel(50, 39), 15);
    EXPECT_EQ(getpixel(78, 45), 8);
    // Every record starts above the screen and points further up: the bare grid.
    EXPECT_TRUE(shows(plot_area, test::start_view_plot()));
}

TEST_F(Data, FiftyNineRecordsPromptThenTheFreeSlotAloneOnPageTwo) {
    fill_records(60);
    n = 61;
    EXPECT_THROW(data(), script::script_end);
    EXPECT_EQ(script::clock_ms(), at_page_break);
    EXPECT_TRUE(shows(plot_area, page(8, 7, lines_of(1, 59), prompt)));

    script::reset();
    clear_device();
    script::sample(300, 200);
    script::click(300, 200);
    EXPECT_THROW(data(), script::script_end);
    EXPECT_EQ(script::clock_ms(), at_last_wait);
    EXPECT_TRUE(shows(plot_area, page(8, 7, lines_of(60, 60))));
}

// The press that started DATA, still held at the page break, turns no page:
// only a press that begins at the prompt does, one page for one click.
TEST_F(Data, AButtonStillHeldAtThePromptTurnsNoPage) {
    fill_records(130);
    n = 131;
    test::hold_on(button::data, 6);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_TRUE(shows(plot_area, page(8, 7, lines_of(1, 59), prompt)));

    script::reset();
    reset_state();
    clear_device();
    fill_records(130);
    n = 131;
    const test::point held = test::on(button::data);
    script::sample(held.x, held.y, 1);
    script::sample(held.x, held.y, 0);
    for (int k = 0; k < 4; ++k) script::sample(300, 200, 1);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_TRUE(shows(plot_area, page(8, 7, lines_of(60, 118), prompt)));
}

// The last page waits for a press of its own as well: the 400 ms click that
// opened the listing leaves it on the screen.
TEST_F(Data, TheLastPageOutlastsTheClickThatOpenedIt) {
    fill_records(3);
    n = 4;
    test::hold_for(button::data, 400);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_EQ(script::clock_ms(), 400);
    EXPECT_TRUE(shows(plot_area, page(8, 7, lines_of(1, 3))));
}

TEST_F(Data, RadialLabelsTheSameValuesOnBlackPaper) {
    pln_rad = 1;
    papercolor = 0;
    n = 3;
    x[1] = 1.0f;
    y[1] = 90.0f;
    v[1] = 1.0f;
    x[2] = 2.5f;
    y[2] = -45.0f;
    u[2] = 0.25f;
    v[2] = -0.5f;
    EXPECT_THROW(data(), script::script_end);
    EXPECT_TRUE(
        shows(plot_area, page(0, 15,
                              {"   1-  r=     1.000 \xE0=    90.000 u=     0.000 v=     1.000",
                               "   2-  r=     2.500 \xE0=   -45.000 u=     0.250 v=    -0.500"})));
}

TEST_F(Data, WideValueWidensItsLine) {
    n = 4;
    x[1] = 1234567.0f;
    v[1] = -100000.0f;
    x[2] = 3.40282347e38f;
    y[2] = -3.40282347e38f;
    u[2] = 3.40282347e38f;
    v[2] = -3.40282347e38f;
    EXPECT_THROW(data(), script::script_end);
    const std::string big = "340282346638528859811704183484516925440.000";
    EXPECT_TRUE(
        shows(plot_area, page(8, 7,
                              {"   1-  x=1234567.000 y=     0.000 u=     0.000 v=-100000.000",
                               "   2-  x=" + big + " y=-" + big + " u=" + big + " v=-" + big,
                               "   3-  x=     0.000 y=     0.000 u=     0.000 v=     0.000"})));
}

}  // namespace
}  // namespace sagix
