// Undo, redo and Delete through the command loop, with the keys a user
// presses: every change to the records comes back exactly, slot for slot.
#include "records/edit.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/program.h"
#include "plot/field.h"
#include "state/history.h"
#include "support/panel.h"
#include "support/pieces.h"
#include "support/store.h"
#include "support/temp_dir.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

// The keys as input_read gives them: a letter with its modifiers.
constexpr int letter_z = 'z', letter_y = 'y', delete_key = extended_key + 83;

class Edit : public test::InTempDir {
   protected:
    void SetUp() override {
        test::InTempDir::SetUp();
        setup();
        repaint();
        mouse_on();
    }
};

// The queued input given to the command loop until it runs out.
void run() {
    EXPECT_THROW(check_mouse(), script::script_end);
    script::reset();
}

void press(int code, int mods = 0) {
    script::shortcut(code, mods);
    run();
}

void undo_key() {
    press(letter_z, mod_ctrl);
}

// The first four lines of the info panel for record k holding xv, yv, uv, vv,
// laid out from the font.
::testing::AssertionResult info_shows(int k, float xv, float yv, float uv, float vv) {
    char number[8], line[4][32];
    std::snprintf(number, sizeof number, "%4d", k);
    const char* labels[] = {"X:", "Y:", "u:", "v:"};
    const float values[] = {xv, yv, uv, vv};
    std::vector<std::string> lines;
    for (int m = 0; m < 4; ++m) {
        std::snprintf(line[m], sizeof line[m], "%s%#10.3f", labels[m], double{values[m]});
        lines.push_back(line[m]);
    }
    const test::pixels want = test::info_screen(number, lines);
    const test::pixels got = test::grab();
    ::testing::AssertionResult r = test::same_in(got, want, {64, 278, 100, 286});
    if (!r) return r;
    return test::same_in(got, want, {2, 292, 156, 333});
}

TEST_F(Edit, UndoAndRedoGoBackAndForthThroughEveryKindOfChange) {
    test::write_file("in.txt", "1 2 3 4\n5 6 7 8\n9 10 11 12\n");
    std::vector<test::store> states = {test::store::now()};

    test::click_on(button::load);
    script::enter("in.txt");
    run();
    states.push_back(test::store::now());  // 3 records, oknum 4

    script::click(208, 96);  // a vector from (1, 2) to (2, 1)
    script::sample(256, 48);
    script::click(256, 48);
    run();
    states.push_back(test::store::now());  // 4 records, oknum 4

    test::click_on(button::prev);
    test::click_on(button::prev);
    run();
    test::click_on(button::rec);  // record 2 typed over
    script::enter("-1");
    script::enter("-2");
    script::enter("-3");
    script::enter("-4");
    script::enter("");
    run();
    states.push_back(test::store::now());  // oknum 3

    press(delete_key);  // Delete: record 3 goes, record 4 moves down
    states.push_back(test::store::now());

    test::click_on(button::new_records);
    test::click_on(button::new_records);  // yes to the question
    run();
    states.push_back(test::store::now());

    ASSERT_EQ(states.size(), 6u);
    EXPECT_EQ(states[1].n, 5);
    EXPECT_EQ(states[2].n, 6);
    EXPECT_EQ(states[3].x[2], -1.0f);
    EXPECT_EQ(states[4].n, 5);
    EXPECT_EQ(states[4].x[3], 1.0f);  // the drawn vector, moved down
    EXPECT_EQ(states[5].n, 2);
    for (std::size_t k = 1; k < states.size(); ++k)
        EXPECT_FALSE(states[k] == states[k - 1]) << "step " << k << " changed nothing";

    for (std::size_t k = states.size() - 1; k-- > 0;) {
        undo_key();
        test::store want = states[k];
        if (k == 2) want.oknum = 2;  // where the browser stood when REC began
        EXPECT_EQ(test::store::now(), want) << "undone to " << k;
    }
    undo_key();  // nothing older
    EXPECT_EQ(test::store::now(), states[0]);

    // Ctrl+Y and Ctrl+Shift+Z both redo.
    for (std::size_t k = 1; k < states.size(); ++k) {
        if (k % 2)
            press(letter_y, mod_ctrl);
        else
            press(letter_z, mod_ctrl | mod_shift);
        EXPECT_EQ(test::store::now(), states[k]) << "redone to " << k;
    }
    press(letter_y, mod_ctrl);  // nothing newer
    EXPECT_EQ(test::store::now(), states.back());
}

// Each undo shows the store it brings back: the plot drawn again and the
// info panel on the current record.
TEST_F(Edit, AnUndoRedrawsAndTheBrowserFollows) {
    test::unsaved_records(3);
    note_change();
    test::click_on(button::next);
    run();
    test::click_on(button::rec);
    script::enter("7");
    script::enter("8");
    script::enter("9");
    script::enter("10");
    script::enter("");
    run();
    ASSERT_EQ(x[2], 7.0f);
    EXPECT_TRUE(info_shows(3, 3, -3, 1.5f, 1));
    undo_key();
    EXPECT_EQ(oknum, 2);
    EXPECT_TRUE(info_shows(2, 2, -2, 1, 1));
    const test::pixels undone = test::grab(test::plot_area);
    repaint();
    highlight();
    EXPECT_TRUE(test::same_pixels(undone, test::grab(test::plot_area), test::plot_area));
    press(letter_y, mod_ctrl);
    EXPECT_EQ(oknum, 3);
    EXPECT_TRUE(info_shows(3, 3, -3, 1.5f, 1));
}

// A change after an undo makes the undone steps unreachable; a new step
// starts from the store as the undo left it.
TEST_F(Edit, AChangeAfterAnUndoDropsWhatCouldBeRedone) {
    script::click(208, 96);
    script::sample(256, 48);
    script::click(256, 48);
    run();
    undo_key();
    script::click(304, 240);
    script::sample(352, 144);
    script::click(352, 144);
    run();
    const test::store drawn = test::store::now();
    press(letter_y, mod_ctrl);
    EXPECT_EQ(test::store::now(), drawn);
    undo_key();
    EXPECT_EQ(n, 2);
    undo_key();
    EXPECT_EQ(n, 2);
}

TEST_F(Edit, DeleteRemovesTheCurrentRecordAndTheOnesAboveMoveDown) {
    const struct {
        int oknum;
        int n_after;
        std::vector<float> xs;  // x of slots 1 to 4 afterwards
    } cases[] = {
        {1, 4, {2, 3, 0, 0}}, {2, 4, {1, 3, 0, 0}},
        {3, 4, {1, 2, 0, 0}}, {4, 5, {1, 2, 3, 0}},  // the free slot: nothing
        {9, 5, {1, 2, 3, 0}},
    };
    for (const auto& c : cases) {
        reset_state();
        script::reset();
        test::unsaved_records(3);
        oknum = c.oknum;
        reset_history();
        const test::store before = test::store::now();
        press(delete_key);
        EXPECT_EQ(n, c.n_after) << c.oknum;
        EXPECT_EQ(oknum, c.oknum) << c.oknum;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(x[k], c.xs[k - 1]) << c.oknum << " slot " << k;
            EXPECT_EQ(y[k], -c.xs[k - 1]) << c.oknum << " slot " << k;
            EXPECT_EQ(u[k], c.xs[k - 1] / 2) << c.oknum << " slot " << k;
            EXPECT_EQ(v[k], c.xs[k - 1] == 0 ? 0.0f : 1.0f) << c.oknum << " slot " << k;
        }
        undo_key();
        EXPECT_EQ(test::store::now(), before) << c.oknum;
    }
}

// Only a step that changed the mode takes it back: undoing a LOAD of a .rad
// file does, undoing a drawing keeps the mode chosen on the Type row since.
TEST_F(Edit, UndoTakesTheModeBackOnlyWhereTheChangeSetIt) {
    test::write_file("f.rad", "1 2 3 4\n");
    test::click_on(button::load);
    script::enter("f.rad");
    run();
    ASSERT_EQ(pln_rad, 1);
    undo_key();
    EXPECT_EQ(pln_rad, 0);
    EXPECT_TRUE(test::row_shows(13, "Type: PLANE"));
    press(letter_y, mod_ctrl);
    EXPECT_EQ(pln_rad, 1);
    EXPECT_TRUE(test::row_shows(13, "Type: RADIAL"));

    script::click(208, 96);
    script::sample(256, 48);
    script::click(256, 48);
    run();
    test::click_on(button::type);
    run();
    ASSERT_EQ(pln_rad, 0);
    undo_key();  // the drawing: the mode stays as the Type row left it
    EXPECT_EQ(n, 3);
    EXPECT_EQ(pln_rad, 0);
    EXPECT_TRUE(test::row_shows(13, "Type: PLANE"));
}

// The history holds at least the last 125 steps of the largest kind, and
// many more small ones; what falls off is the oldest.
TEST_F(Edit, TheHistoryKeepsItsBound) {
    for (int k = 1; k <= 130; ++k) {
        for (int s = 1; s <= max_records; ++s) x[s] = static_cast<float>(k);
        n = max_records + 2;
        note_change();
    }
    int undone = 0;
    while (undo_step()) ++undone;
    EXPECT_EQ(undone, 125);
    EXPECT_EQ(x[1], 5.0f);

    reset_state();
    for (int k = 1; k <= 1200; ++k) {
        x[1] = static_cast<float>(k);
        n = 3;
        note_change();
    }
    undone = 0;
    while (undo_step()) ++undone;
    EXPECT_EQ(undone, static_cast<int>(max_steps));
    EXPECT_EQ(x[1], 200.0f);
}

// Records 1 to n - 2 compared byte for byte with those saved, and the whole
// store with the last step: what makes a step and what leaves the records
// unsaved.
TEST_F(Edit, WhatCountsAsAChange) {
    const struct {
        const char* what;
        void (*change)();
        bool unsaved, step;
    } cases[] = {
        {"nothing", [] {}, false, false},
        {"u of the first record", [] { u[1] = 7; }, true, true},
        {"v of the last record", [] { v[3] = 7; }, true, true},
        {"the slot past the records", [] { x[4] = 7; }, false, true},
        {"the same NaN again", [] { y[2] = std::nanf(""); }, false, false},
        {"-0 for 0", [] { x[3] = -0.0f; }, true, true},
        {"one record more", [] { n = 6; }, true, true},
        {"the browser alone", [] { oknum = 2; }, false, false},
    };
    for (const auto& c : cases) {
        reset_state();
        for (int k = 1; k <= 3; ++k) x[k] = y[k] = u[k] = v[k] = static_cast<float>(k);
        x[3] = 0;
        y[2] = std::nanf("");
        n = 5;
        reset_history();
        c.change();
        EXPECT_EQ(records_changed(), c.unsaved) << c.what;
        note_change();
        EXPECT_EQ(undo_step(), c.step) << c.what;
    }
}

}  // namespace
}  // namespace sagix
