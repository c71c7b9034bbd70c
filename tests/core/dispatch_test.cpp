#include "core/dispatch.h"

#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/about.h"
#include "core/program.h"
#include "export/bmp.h"
#include "plot/field.h"
#include "records/data.h"
#include "records/draw.h"
#include "records/files.h"
#include "records/rec.h"
#include "settings/limits.h"
#include "settings/options.h"
#include "settings/view.h"
#include "state/state.h"
#include "support/fixture.h"
#include "support/panel.h"
#include "support/screen.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

using Dispatch = test::Sagix;

const std::pair<command, const char*> command_names[] = {
    {draw, "draw"},
    {about, "about"},
    {type, "type"},
    {new_records, "new"},
    {load, "load"},
    {save, "save"},
    {rec, "rec"},
    {disp, "disp"},
    {data, "data"},
    {bmp, "bmp"},
    {quit, "quit"},
    {zoom_in, "zoom_in"},
    {move_up, "move_up"},
    {zoom_out, "zoom_out"},
    {move_left, "move_left"},
    {pan, "pan"},
    {move_right, "move_right"},
    {set, "set"},
    {move_down, "move_down"},
    {orj, "orj"},
    {arrow_size, "arrow_size"},
    {line_size, "line_size"},
    {grid_size, "grid_size"},
    {pen_color, "pen_color"},
    {paper_color, "paper_color"},
    {grid_color, "grid_color"},
    {border_line, "border_line"},
    {start_point, "start_point"},
    {coordinates, "coordinates"},
    {r_min, "r_min"},
    {r_max, "r_max"},
    {vec_min, "vec_min"},
    {x_sca, "x_sca"},
    {y_sca, "y_sca"},
    {prev, "prev"},
    {next, "next"},
};

// The loop's own table with every command replaced by a stand-in that logs
// the command's name and the cell it stands in for; the commands named in
// real_ones also run, so a press that ends their wait moves mouse for the
// rest. The real dispatch_press tests the real bounds.
std::vector<command> originals;
std::vector<command> real_ones;
std::string ran;
std::vector<std::size_t> cells_run;

std::string name_of(command c) {
    for (const auto& [run, name] : command_names)
        if (run == c) return name;
    return "?";
}

template <std::size_t K>
void stand_in() {
    ran += ran.empty() ? name_of(originals[K]) : " " + name_of(originals[K]);
    cells_run.push_back(K);
    for (command c : real_ones)
        if (c == originals[K]) c();
}

template <std::size_t... K>
std::vector<band> logging_bands(std::index_sequence<K...>) {
    const command stand_ins[] = {stand_in<K>...};
    std::vector<band> table = bands;
    originals.clear();
    for (band& b : table) {
        for (cell& c : b.cells) {
            originals.push_back(c.run);
            c.run = stand_ins[originals.size() - 1];
        }
    }
    return table;
}

std::vector<band> logging_bands() {
    std::vector<band> table = logging_bands(std::make_index_sequence<64>());
    EXPECT_LE(originals.size(), 64u);
    return table;
}

// One pass of the loop over its own table for a press at (px, py) when no
// command moves mouse: the commands it runs, by name, in their order
// ("draw arrow_size").
std::string runs(int px, int py) {
    const std::vector<band> table = logging_bands();
    real_ones.clear();
    ran.clear();
    cells_run.clear();
    mouse = {px, py};
    dispatch_press(table);
    return ran;
}

struct press {
    int x, y;
    const char* runs;
};

TEST_F(Dispatch, EdgesOfTheRegions) {
    const press cases[] = {
        {5, 0, "about"},
        {5, 11, "about"},
        {5, 12, ""},
        {5, 13, ""},  // the top edge of the Type button
        {5, 14, "type"},
        {5, 25, "type"},  // the gap below it
        {5, 26, ""},
        {0, 30, ""},
        {1, 30, "new"},
        {39, 30, "new"},
        {40, 30, ""},
        {41, 30, "load"},
        {79, 30, "load"},
        {80, 30, ""},
        {119, 30, "save"},
        {120, 30, ""},
        {121, 30, "rec"},
        {158, 30, "rec"},
        {159, 30, "draw rec"},
        {39, 45, "disp"},
        {79, 45, "data"},
        {119, 45, "bmp"},
        {125, 45, "quit"},
        {159, 51, "draw quit"},
        {5, 52, ""},
        {5, 58, ""},
        {35, 58, ""},
        {36, 58, "zoom_in"},
        {64, 58, "zoom_in"},
        {65, 58, ""},
        {66, 58, "move_up"},
        {94, 58, "move_up"},
        {95, 58, ""},
        {96, 58, "zoom_out"},
        {124, 58, "zoom_out"},
        {125, 58, ""},
        {50, 67, "move_left"},
        {80, 78, "pan"},
        {110, 70, "move_right"},
        {36, 80, "set"},
        {66, 91, "move_down"},
        {124, 85, "orj"},
        {50, 92, ""},
        {50, 93, ""},
        {50, 94, "arrow_size"},
        {158, 100, "arrow_size"},
        {159, 100, "draw arrow_size"},
        {160, 100, "draw"},
        {639, 100, "draw"},
        {5, 132, ""},
        {5, 133, "pen_color"},
        {5, 145, "pen_color"},  // the top edge of the Paper colour button
        {5, 146, ""},
        {5, 147, "paper_color"},
        {5, 275, "y_sca"},
        {5, 276, ""},
        {0, 280, "prev"},  // column 0 of the Browser row
        {39, 280, "prev"},
        {40, 280, ""},
        {80, 280, ""},  // the record number has no command
        {120, 280, ""},
        {121, 280, "next"},
        {159, 280, "draw next"},
        {160, 288, "draw"},
        {5, 289, ""},
        {0, 290, "rec"},
        {158, 361, "rec"},
        {159, 361, "draw rec"},
        {5, 362, ""},
        {5, 365, ""},  // the read-out box
        {150, 377, ""},
        {5, 389, ""},
        {5, 479, ""},
        {159, 479, "draw"},
    };
    for (const press& p : cases) EXPECT_EQ(runs(p.x, p.y), p.runs) << p.x << "," << p.y;
}

// Where a test presses a button by its name, the loop runs the command of
// the cell that names that button and no other: the button table and the
// bands agree. Every button has one cell but the record number, which has no
// command.
TEST_F(Dispatch, EveryButtonPressedByNameRunsTheCellThatNamesIt) {
    for (int k = 0; k < button_count; ++k) {
        const button b = static_cast<button>(k);
        std::vector<std::size_t> naming;
        std::size_t index = 0;
        for (const band& r : bands)
            for (const cell& c : r.cells) {
                if (c.key == b) naming.push_back(index);
                EXPECT_NE(name_of(c.run), "?") << "cell " << index;
                ++index;
            }
        EXPECT_EQ(naming.size(), b == button::record_number ? 0u : 1u) << "button " << k;
        const test::point p = test::on(b);
        runs(p.x, p.y);
        EXPECT_EQ(cells_run, naming) << "button " << k << " at " << p.x << "," << p.y;
    }
}

// Column 5 from the top of the screen to the bottom crosses every band that
// reaches the left edge; each run of rows is the band the loop tests.
TEST_F(Dispatch, BandsDownTheLeftEdge) {
    const std::pair<int, const char*> bands_from[] = {
        {0, "about"},         {12, ""},  {14, "type"},         {26, ""},
        {27, "new"},          {39, ""},  {40, "disp"},         {52, ""},
        {94, "arrow_size"},   {106, ""}, {107, "line_size"},   {119, ""},
        {120, "grid_size"},   {132, ""}, {133, "pen_color"},   {146, ""},
        {147, "paper_color"}, {159, ""}, {160, "grid_color"},  {172, ""},
        {173, "border_line"}, {185, ""}, {186, "start_point"}, {198, ""},
        {199, "coordinates"}, {211, ""}, {212, "r_min"},       {224, ""},
        {225, "r_max"},       {237, ""}, {238, "vec_min"},     {250, ""},
        {251, "x_sca"},       {263, ""}, {264, "y_sca"},       {276, ""},
        {277, "prev"},        {289, ""}, {290, "rec"},         {362, ""},
    };
    std::size_t k = 0;
    for (int py = 0; py < 480; ++py) {
        if (k + 1 < std::size(bands_from) && bands_from[k + 1].first == py) ++k;
        EXPECT_EQ(runs(5, py), bands_from[k].second) << "row " << py;
    }
}

// A test table whose commands log themselves and may move the pointer, to
// watch how one pass reads mouse.
std::string log;
int next_x, next_y;

void moving_a() {
    log += "a";
    mouse = {next_x, next_y};
}
void cmd_b() {
    log += "b";
}
void cmd_c() {
    log += "c";
}
void cmd_d() {
    log += "d";
}

constexpr std::nullopt_t none = std::nullopt;
const std::vector<band> test_bands = {
    {INT_MIN, INT_MAX, INT_MAX, {{300, INT_MAX, none, moving_a}}},        // like draw
    {26, 39, INT_MAX, {{0, 40, none, moving_a}, {40, 80, none, cmd_b}}},  // a row tested once
    {276, 289, 160, {{INT_MIN, 40, none, moving_a}, {120, INT_MAX, none, cmd_c}}},
    {100, 110, INT_MAX, {{INT_MIN, 160, none, cmd_d}}},
};

void pass_from(int px, int py, int to_x, int to_y) {
    log.clear();
    mouse = {px, py};
    next_x = to_x;
    next_y = to_y;
    dispatch_press(test_bands);
}

TEST_F(Dispatch, LaterTestsSeeThePositionACommandLeaves) {
    // The pointer left below the row: the row's second cell does not run, as
    // the press is no longer in its row, but a later band does.
    pass_from(10, 30, 60, 105);
    EXPECT_EQ(log, "ad");
    // Moved to a column of its own band: that cell runs too.
    pass_from(10, 30, 70, 30);
    EXPECT_EQ(log, "ab");
    // Moved back above: earlier bands are not tested again.
    pass_from(10, 30, 400, 5);
    EXPECT_EQ(log, "a");
    // Moved out of the browser-like band: its other cell does not run.
    pass_from(10, 280, 600, 100);
    EXPECT_EQ(log, "a");
    pass_from(10, 280, 130, 285);
    EXPECT_EQ(log, "ac");
    // A drawing that ends over the panel runs the command found there.
    pass_from(400, 200, 130, 280);
    EXPECT_EQ(log, "ac");
    pass_from(400, 200, 450, 200);
    EXPECT_EQ(log, "a");
}

TEST_F(Dispatch, QuitPressesItsButtonAndExitsWithZero) {
    test::click_on(button::quit);
    EXPECT_EQ(test::exit_status(check_mouse), 0);
    EXPECT_FALSE(script::display_open());
    EXPECT_EQ(script::clock_ms(), 50);  // the press of its button
}

TEST_F(Dispatch, SetOnlyShowsItsPress) {
    setup();
    const test::point at = test::on(button::set);
    mouse = {at.x, at.y};  // the pointer already there: the read-out stays as it is
    const test::pixels before = test::grab();
    test::click_on(button::set);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_EQ(script::clock_ms(), 50);
    EXPECT_EQ(script::visibility(), -1);
    EXPECT_TRUE(test::same_pixels(test::grab(), before));
    EXPECT_EQ(zoom, 48.0f);
    EXPECT_EQ(orjx, 160);
    EXPECT_EQ(n, 2);
}

struct closing_case {
    int x, y;          // the press that closes the wait
    const char* runs;  // every command of the pass, the waiting one first
};

// What one pass runs when a click on the button opens a wait that the next
// click closes.
std::string pass_closed_at(button opening, const closing_case& c) {
    const std::vector<band> table = logging_bands();
    ran.clear();
    test::click_on(opening);
    script::click(c.x, c.y);
    input in;
    loop_click(in, command_at);
    get_mousexy();
    dispatch_press(table);
    return ran;
}

// The press that closes the listing goes on to the tests after DATA's, but a
// cell runs only where that press is: a press below the Output row runs
// neither .BMP nor QUIT, and one on a button runs that button.
TEST_F(Dispatch, ThePressThatClosesTheListingRunsOnlyWhatLiesUnderIt) {
    real_ones = {data};
    const closing_case cases[] = {
        {140, 470, "data"},
        {100, 470, "data"},
        {140, 5, "data"},  // the title, Type and File rows come before DATA's test
        {100, 5, "data"},
        {140, 20, "data"},
        {100, 20, "data"},
        {140, 32, "data"},
        {100, 32, "data"},
        {60, 45, "data"},  // DATA itself: not run again
        {100, 45, "data bmp"},
        {140, 45, "data quit"},
        {140, 58, "data"},
        {100, 58, "data zoom_out"},
        {140, 72, "data"},
        {100, 72, "data move_right"},
        {140, 85, "data"},
        {100, 85, "data orj"},
        {140, 100, "data arrow_size"},
        {100, 100, "data arrow_size"},
        {140, 112, "data line_size"},
        {100, 125, "data grid_size"},
        {140, 138, "data pen_color"},
        {100, 152, "data paper_color"},
        {140, 165, "data grid_color"},
        {100, 178, "data border_line"},
        {140, 191, "data start_point"},
        {100, 204, "data coordinates"},
        {140, 217, "data r_min"},
        {100, 230, "data r_max"},
        {140, 243, "data vec_min"},
        {100, 256, "data x_sca"},
        {140, 269, "data y_sca"},
        {140, 282, "data next"},
        {100, 282, "data"},  // the record number
        {140, 320, "data rec"},
        {100, 320, "data rec"},
        {140, 377, "data"},  // the read-out box
        {400, 300, "data"},  // the plot area
    };
    for (const closing_case& c : cases) {
        reset_state();
        script::reset();
        EXPECT_EQ(pass_closed_at(button::data, c), c.runs) << c.x << "," << c.y;
    }
}

// The same for a failure message of LOAD: closing it below the File row
// starts neither SAVE nor REC.
TEST_F(Dispatch, ThePressThatClosesAFailureMessageRunsOnlyWhatLiesUnderIt) {
    real_ones = {load};
    const closing_case cases[] = {
        {100, 470, "load"},
        {140, 470, "load"},
        {100, 45, "load bmp"},
        {140, 45, "load quit"},
        {100, 32, "load save"},
        {140, 32, "load rec"},
        {140, 100, "load arrow_size"},
    };
    for (const closing_case& c : cases) {
        reset_state();
        script::reset();
        script::enter("/no such directory/field.txt");
        EXPECT_EQ(pass_closed_at(button::load, c), c.runs) << c.x << "," << c.y;
    }
}

// SET changes nothing to count by; its 50 ms press is the only pause of a
// pass, so the clock moving on by 50 or more between two readings is one run.
long long last_reading;
int set_runs;
void count_set() {
    if (script::clock_ms() - last_reading >= 50) ++set_runs;
    last_reading = script::clock_ms();
}

// A click on SET shows its press once; held past the autorepeat delay, SET
// repeats for as long as the button is down.
TEST_F(Dispatch, AHeldButtonRepeatsItsCommandOnlyAfterTheAutorepeatDelay) {
    const std::pair<int, int> cases[] = {{120, 1}, {300, 1}, {1500, 23}};
    for (const auto& [ms, runs] : cases) {
        reset_state();
        script::reset();
        setup();
        last_reading = 0;
        set_runs = 0;
        script::on_read(count_set);
        test::hold_for(button::set, ms);
        EXPECT_THROW(check_mouse(), script::script_end) << ms;
        script::on_read(nullptr);
        EXPECT_EQ(set_runs, runs) << ms;
    }
}

}  // namespace
}  // namespace sagix

namespace sagix {
namespace {

struct quick_clicks {
    const char* name;
    button b;
    int clicks, apart_ms;
    int* value;
    int want;
};

// Every click the window reports is a click of its own, also while the
// command of the one before still runs (a size row's takes 250 ms): each
// press held 30 ms, the next one apart_ms after it.
TEST_F(Dispatch, EveryQuickClickRunsItsCommand) {
    const quick_clicks cases[] = {
        {"five on Arrow Size 60 ms apart", button::arrow_size, 5, 60, &arsize, 9},
        {"three on Vec Length 120 ms apart", button::line_size, 3, 120, &veclen, 4},
        {"two on Vec Length, the second 1 ms after the first let go", button::line_size, 2, 31,
         &veclen, 3},
    };
    for (const quick_clicks& c : cases) {
        reset_state();
        script::reset();
        setup();
        const test::point p = test::on(c.b);
        for (int k = 0; k < c.clicks; ++k) {
            script::event(k * c.apart_ms, p.x, p.y, 1);
            script::event(k * c.apart_ms + 30, p.x, p.y, 0);
        }
        EXPECT_THROW(check_mouse(), script::script_end) << c.name;
        EXPECT_EQ(*c.value, c.want) << c.name;
    }
}

}  // namespace
}  // namespace sagix

namespace sagix {
namespace {

std::vector<long long> read_at;  // the clock at every reading of the mouse
void note_reading() {
    read_at.push_back(script::clock_ms());
}

// The window's readings of a press held still from 0 to 1500 ms, the last
// one finding nothing left: on SET the loop reads again exactly when the
// repeat is due, 400 ms after the press, and then as each run's 50 ms press
// ends; on a spot where a press runs nothing, not until the button comes up.
TEST_F(Dispatch, AHeldPressIsReadAgainOnlyWhenItsRepeatIsDue) {
    std::vector<long long> on_set = {0, 50};
    for (long long t = 450; t <= 1500; t += 50) on_set.push_back(t);
    on_set.push_back(1500);
    const struct {
        const char* what;
        int x, y;
        std::vector<long long> readings;
    } cases[] = {
        {"SET", test::on(button::set).x, test::on(button::set).y, on_set},
        {"below the info box", 5, 450, {0, 0, 1500}},
        {"between LOAD and SAVE", 80, 32, {0, 0, 1500}},
    };
    for (const auto& c : cases) {
        reset_state();
        script::reset();
        setup();
        read_at.clear();
        script::event(0, c.x, c.y, 1);
        script::event(1500, c.x, c.y, 0);
        script::on_read(note_reading);
        EXPECT_THROW(check_mouse(), script::script_end) << c.what;
        script::on_read(nullptr);
        EXPECT_EQ(read_at, c.readings) << c.what;
    }
}

}  // namespace
}  // namespace sagix
