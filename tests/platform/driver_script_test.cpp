// The test backend stands in for the mouse driver and the keyboard; what the
// program relies on from them must hold here too.
#include "platform/script/script.h"

#include "platform/driver.h"
#include "support/fixture.h"

namespace sagix {
namespace {

using Script = test::Sagix;

// A driver keeps the cursor on the screen, wherever the mouse is pushed.
TEST_F(Script, ReadingsStayOnTheScreen) {
    const int cases[][4] = {
        {-5, 900, 0, 479}, {700, -1, 639, 0}, {639, 479, 639, 479}, {0, 0, 0, 0}};
    for (const auto& c : cases) script::sample(c[0], c[1], 1);
    for (const auto& c : cases) {
        const MouseState m = mouse_read();
        EXPECT_EQ(m.x, c[2]);
        EXPECT_EQ(m.y, c[3]);
        EXPECT_EQ(m.buttons, 1);
    }
    EXPECT_THROW(mouse_read(), script::script_end);
}

TEST_F(Script, ClickIsAPressThenARelease) {
    script::click(30, 40);
    const MouseState press = mouse_read(), release = mouse_read();
    EXPECT_EQ(press.buttons, 1);
    EXPECT_EQ(release.buttons, 0);
    EXPECT_EQ(release.x, 30);
    EXPECT_EQ(release.y, 40);
}

// A held press is the reading until its span of the clock has passed, delays
// and the readings themselves counted; the release follows at the same place.
TEST_F(Script, HeldPressLastsItsSpanOfTheClock) {
    script::hold(30, 40, 100);
    script::sample(50, 60, 0);
    EXPECT_EQ(mouse_read().buttons, 1);
    EXPECT_EQ(ticks(), 1);
    delay(97);
    EXPECT_EQ(mouse_read().buttons, 1);  // at 98
    EXPECT_EQ(mouse_read().buttons, 1);  // at 99
    const MouseState release = mouse_read();
    EXPECT_EQ(release.buttons, 0);
    EXPECT_EQ(release.x, 30);
    EXPECT_EQ(release.y, 40);
    EXPECT_EQ(ticks(), 100);
    EXPECT_EQ(mouse_read().x, 50);
    EXPECT_EQ(script::samples_left(), 0);

    script::reset();
    script::hold(30, 40, 0);  // no time at all: only the release is read
    EXPECT_EQ(mouse_read().buttons, 0);
    EXPECT_EQ(ticks(), 0);
}

TEST_F(Script, KeysComeInTheirOrderThenTheScriptEnds) {
    script::key(0);
    script::key(72);
    script::enter("a1");
    const int want[] = {0, 72, 'a', '1', 13};
    for (int code : want) EXPECT_EQ(getch(), code);
    EXPECT_THROW(getch(), script::script_end);
}

TEST_F(Script, DelayOnlyMovesTheClockAndExitThrows) {
    delay(200);
    delay(50);
    EXPECT_EQ(script::clock_ms(), 250);
    EXPECT_EQ(test::exit_status([] { exit_program(3); }), 3);
}

}  // namespace
}  // namespace sagix
