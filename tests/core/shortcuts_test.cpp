// The keys outside a text entry, the wheel and the help screen, through the
// command loop as a user gives them.
#include "core/shortcuts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program.h"
#include "plot/field.h"
#include "state/state.h"
#include "support/fixture.h"
#include "support/panel.h"
#include "support/screen.h"
#include "support/temp_dir.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

using Shortcuts = test::Sagix;

constexpr int ext = extended_key;

// The program at its start screen, with the splash already closed.
void start() {
    reset_state();
    script::reset();
    clear_device();
    setup();
    repaint();
    init_mouse();
    mouse_on();
}

struct outcome {
    test::pixels screen;
    int orjx, orjy, n;
    float zoom;
    long long clock;
};

outcome loop_until_the_script_ends() {
    EXPECT_THROW(check_mouse(), script::script_end);
    return {test::grab(), orjx, orjy, n, zoom, script::clock_ms()};
}

struct key_case {
    const char* name;
    int code, mods;
    button b;  // the panel button whose click the key gives
};

// A key runs what a click on its button runs, and shows the same screen at
// the same time: the button pressed and let go again.
TEST_F(Shortcuts, EachKeyRunsItsButtonsCommand) {
    const key_case cases[] = {
        {"Up", ext + 72, 0, button::move_up},     {"Down", ext + 80, 0, button::move_down},
        {"Left", ext + 75, 0, button::move_left}, {"Right", ext + 77, 0, button::move_right},
        {"+", '+', 0, button::zoom_in},           {"=", '=', 0, button::zoom_in},
        {"-", '-', 0, button::zoom_out},          {"Home", ext + 71, 0, button::orj},
        {"Ctrl+S", 's', mod_ctrl, button::save},  {"Ctrl+O", 'o', mod_ctrl, button::load},
    };
    const test::temp_dir dir;
    for (const key_case& c : cases) {
        const test::point p = test::on(c.b);
        start();
        script::sample(p.x, p.y);
        script::shortcut(c.code, c.mods);
        script::sample(p.x, p.y);
        const bool asks = c.b == button::save || c.b == button::load;
        if (asks) script::enter("none.dat");
        const outcome by_key = loop_until_the_script_ends();
        start();
        script::sample(p.x, p.y);
        script::click(p.x, p.y);
        if (asks) script::enter("none.dat");
        const outcome by_click = loop_until_the_script_ends();
        EXPECT_TRUE(by_key.screen == by_click.screen) << c.name;
        EXPECT_EQ(by_key.orjx, by_click.orjx) << c.name;
        EXPECT_EQ(by_key.orjy, by_click.orjy) << c.name;
        EXPECT_EQ(by_key.zoom, by_click.zoom) << c.name;
        EXPECT_EQ(by_key.clock, by_click.clock) << c.name;
        EXPECT_EQ(script::keys_left(), 0) << c.name;
    }
}

struct view_case {
    const char* name;
    int code, mods, held_ms;  // held_ms 0: a fresh press; else a repeat
    int orjx, orjy;
};

// A key with other modifiers than its row's is no shortcut; a repeat runs
// only once the key has been held for the autorepeat delay, and only on rows
// that repeat.
TEST_F(Shortcuts, ModifiersMatchExactlyAndRepeatsWaitForTheAutorepeatDelay) {
    const view_case cases[] = {
        {"Up", ext + 72, 0, 0, 160, 10},
        {"Ctrl+Up", ext + 72, mod_ctrl, 0, 160, 0},
        {"Shift+Up", ext + 72, mod_shift, 0, 160, 0},
        {"s alone", 's', 0, 0, 160, 0},
        {"Up repeated at 399 ms", ext + 72, 0, 399, 160, 0},
        {"Up repeated at 400 ms", ext + 72, 0, 400, 160, 10},
        {"Left repeated at 900 ms", ext + 75, 0, 900, 170, 0},
        {"Home repeated at 900 ms", ext + 71, 0, 900, 160, 0},
    };
    for (const view_case& c : cases) {
        start();
        orjx = 160;
        orjy = 0;
        zoom = 50.0f;  // Home would change it
        if (c.held_ms)
            script::shortcut_repeat(c.code, c.held_ms, c.mods);
        else
            script::shortcut(c.code, c.mods);
        EXPECT_THROW(check_mouse(), script::script_end) << c.name;
        EXPECT_EQ(orjx, c.orjx) << c.name;
        EXPECT_EQ(orjy, c.orjy) << c.name;
        EXPECT_EQ(zoom, 50.0f) << c.name;
    }
}

TEST_F(Shortcuts, F11AndAltEnterToggleTheFullScreen) {
    start();
    script::shortcut(ext + 133);
    script::shortcut(13, mod_alt);
    script::shortcut(ext + 133);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_TRUE(script::full_screen());
    start();
    script::shortcut(13, mod_alt);
    script::shortcut(13, mod_alt);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_FALSE(script::full_screen());
}

// The plot comes back exactly, and what closes the help does nothing else:
// a click on Z+ zooms nothing, a key runs no command.
TEST_F(Shortcuts, TheHelpStaysUntilAClickOrAKeyAndPutsTheScreenBack) {
    struct closing {
        const char* name;
        void (*queue)();
    };
    const closing closers[] = {
        {"a click on Z+",
         [] {
             const test::point p = test::on(button::zoom_in);
             script::click(p.x, p.y);
         }},
        {"the key +", [] { script::shortcut('+'); }},
    };
    for (const int opener : {ext + 59, int{'?'}}) {
        for (const closing& c : closers) {
            start();
            const test::pixels before = test::grab(test::plot_area);
            script::shortcut(opener);
            c.queue();
            EXPECT_THROW(check_mouse(), script::script_end) << c.name;
            EXPECT_TRUE(test::grab(test::plot_area) == before) << opener << " closed by " << c.name;
            EXPECT_EQ(zoom, 48.0f) << c.name;
            EXPECT_EQ(orjx, 160) << c.name;
        }
    }
}

// The help page itself: a light grey page over the plot area, the panel as
// it was.
TEST_F(Shortcuts, TheHelpCoversThePlotAreaOnly) {
    start();
    const test::pixels panel = test::grab({0, 0, 159, 479});
    script::shortcut('?');
    static test::pixels during;
    static test::pixels panel_during;
    static int reads;
    during.clear();
    reads = 0;
    // The first reading gives the key; the help waits from the second on.
    script::on_read([] {
        if (++reads == 2) {
            during = test::grab(test::plot_area);
            panel_during = test::grab({0, 0, 159, 479});
        }
    });
    script::sample(0, 0);
    EXPECT_THROW(check_mouse(), script::script_end);
    script::on_read(nullptr);
    ASSERT_FALSE(during.empty());
    EXPECT_TRUE(panel_during == panel);
    // The bevel: white top and left edges, dark grey bottom and right.
    EXPECT_EQ(during[0], 15);
    EXPECT_EQ(during[479 * 480], 8);
    EXPECT_EQ(during[479], 8);
    EXPECT_EQ(during[479 * 480 + 479], 8);
    // The face is light grey where no text is, and the text black.
    EXPECT_EQ(during[2 * 480 + 240], 7);
    int black = 0;
    for (std::uint8_t c : during) black += c == 0;
    EXPECT_GT(black, 0);
}

}  // namespace
}  // namespace sagix
