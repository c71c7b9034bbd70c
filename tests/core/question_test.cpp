// The question before records that are not saved are thrown away: QUIT, the
// window's close, NEW and LOAD, through the command loop as a user meets
// them.
#include <optional>
#include <string>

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

class Question : public test::InTempDir {
   protected:
    void SetUp() override {
        test::InTempDir::SetUp();
        setup();
        repaint();
        mouse_on();
        test::write_file("in.txt", "5 6 7 8\n");
    }
};

// What may end the loop: the status of the program's end, or -1 when the
// script ran out with the program still running.
int run_loop() {
    try {
        check_mouse();
    } catch (const script::program_exit& e) {
        return e.status;
    } catch (const script::script_end&) {
    }
    return -1;
}

// The records as LOAD of in.txt leaves them.
bool holds_in_txt() {
    return n == 3 && oknum == 2 && x[1] == 5 && y[1] == 6 && u[1] == 7 && v[1] == 8;
}

// The four commands that ask, as a user gives them. A close has no button.
struct asker {
    const char* what;
    std::optional<button> b;
    const char* go_on;
};
const asker askers[] = {
    {"QUIT", button::quit, "Click QUIT again to quit without them,"},
    {"close", std::nullopt, "Close the window again to quit without them,"},
    {"NEW", button::new_records, "Click NEW again to empty the records,"},
    {"LOAD", button::load, "Click LOAD again to load over them,"},
};

void ask(const asker& a) {
    if (a.b)
        test::click_on(*a.b);
    else
        script::close_window();
}

// What the asker's command then does once it goes on: QUIT and the close end
// the program, LOAD asks for a name.
void answer_yes(const asker& a) {
    ask(a);
    if (a.b == button::load) script::enter("in.txt");
}

bool line_shown(int row, const std::string& text) {
    const int left = 320 - 8 * static_cast<int>(text.size()) / 2;
    return test::text_shown({106, row, 534, row + 7}, left, row, text);
}

TEST_F(Question, NothingIsAskedWhileEveryRecordIsSaved) {
    for (const asker& a : askers) {
        reset_state();
        script::reset();
        clear_device();
        setup();
        test::unsaved_records(2);
        mark_saved();
        answer_yes(a);
        const int status = run_loop();
        if (a.b == button::new_records) {
            EXPECT_EQ(status, -1) << a.what;
            EXPECT_EQ(n, 2) << a.what;
        } else if (a.b == button::load) {
            EXPECT_EQ(status, -1) << a.what;
            EXPECT_TRUE(holds_in_txt()) << a.what;
        } else {
            EXPECT_EQ(status, 0) << a.what;
        }
    }
}

TEST_F(Question, ThePanelSaysHowManyRecordsAreNotSavedAndWhatGoesOn) {
    const struct {
        int saved, now;  // records when saved, records now
        const char* count_line;
    } counts[] = {
        {0, 3, "3 records are not saved."},
        {0, 1, "1 record is not saved."},
        {2, 3, "1 record is not saved."},  // only the one added since
        {3, 2, "Records were removed and not saved."},
    };
    for (const asker& a : askers) {
        for (const auto& c : counts) {
            reset_state();
            script::reset();
            clear_device();
            setup();
            test::unsaved_records(c.saved);
            mark_saved();
            test::unsaved_records(c.now);
            ask(a);
            EXPECT_EQ(run_loop(), -1) << a.what;  // the panel waits for an answer
            EXPECT_TRUE(line_shown(224, c.count_line)) << a.what << " " << c.count_line;
            EXPECT_TRUE(line_shown(238, a.go_on)) << a.what;
            EXPECT_TRUE(line_shown(252, "any other click or key keeps them.")) << a.what;
            EXPECT_EQ(n, c.now + 2) << a.what;
        }
    }
}

TEST_F(Question, TheSameButtonAgainGoesOn) {
    for (const asker& a : askers) {
        reset_state();
        script::reset();
        clear_device();
        setup();
        test::unsaved_records(3);
        ask(a);
        answer_yes(a);
        const int status = run_loop();
        if (a.b == button::new_records) {
            EXPECT_EQ(status, -1) << a.what;
            EXPECT_EQ(n, 2) << a.what;
            EXPECT_FALSE(records_changed()) << a.what;
        } else if (a.b == button::load) {
            EXPECT_EQ(status, -1) << a.what;
            EXPECT_TRUE(holds_in_txt()) << a.what;
            EXPECT_FALSE(records_changed()) << a.what;
        } else {
            EXPECT_EQ(status, 0) << a.what;
            EXPECT_FALSE(script::display_open()) << a.what;
        }
    }
}

// QUIT's question also takes a close of the window as a yes, and the close's
// question a click on QUIT as a no: only a second close goes on.
TEST_F(Question, QuitAndTheCloseAnswerEachOther) {
    test::unsaved_records(3);
    test::click_on(button::quit);
    script::close_window();
    EXPECT_EQ(run_loop(), 0);

    reset_state();
    script::reset();
    setup();
    test::unsaved_records(3);
    script::close_window();
    test::click_on(button::quit);
    EXPECT_EQ(run_loop(), -1);
    EXPECT_EQ(n, 5);
}

// Another click, wherever it falls, or a key, answers no: the records, the
// view and the screen stay as they were, and the click runs nothing else.
TEST_F(Question, AnyOtherClickOrKeyKeepsTheRecordsAndRunsNothing) {
    const struct {
        const char* what;
        void (*give)();
    } nos[] = {
        {"Z+", [] { test::click_on(button::zoom_in); }},
        {"the plot", [] { script::click(400, 300); }},
        {"SAVE", [] { test::click_on(button::save); }},
        {"the panel's dead spot", [] { script::click(5, 450); }},
        {"a key", [] { script::shortcut('q'); }},
        {"Escape", [] { script::shortcut(27); }},
    };
    const test::rect kept[] = {{0, 0, 639, 364}, {160, 365, 639, 479}};  // all but the read-out
    for (const asker& a : askers) {
        for (const auto& no : nos) {
            reset_state();
            script::reset();
            clear_device();
            setup();
            test::unsaved_records(3);
            repaint();
            const test::store before = test::store::now();
            const test::pixels screen = test::grab();
            ask(a);
            no.give();
            EXPECT_EQ(run_loop(), -1) << a.what << " " << no.what;
            EXPECT_EQ(test::store::now(), before) << a.what << " " << no.what;
            EXPECT_EQ(zoom, 48.0f) << a.what << " " << no.what;
            EXPECT_EQ(script::samples_left(), 0) << a.what << " " << no.what;
            EXPECT_EQ(buffer, nullptr) << a.what << " " << no.what;
            for (const test::rect& r : kept)
                EXPECT_TRUE(test::same_in(test::grab(), screen, r)) << a.what << " " << no.what;
            EXPECT_TRUE(script::warning_before_leaving()) << a.what << " " << no.what;
        }
    }
}

// A close while NEW or LOAD asks answers their question no, and is then
// asked about for itself.
TEST_F(Question, ACloseDuringAnotherQuestionIsAskedAboutNext) {
    for (button b : {button::new_records, button::load}) {
        reset_state();
        script::reset();
        setup();
        test::unsaved_records(3);
        test::click_on(b);
        script::close_window();
        script::close_window();
        EXPECT_EQ(run_loop(), 0);
        EXPECT_EQ(n, 5);
    }
}

// The click that closes DATA, a message or the splash, or that ends a
// drawing, is not a click on QUIT, though it lands there; the next one is.
TEST_F(Question, QuitTakesNoClickThatClosedSomethingElse) {
    for (bool saved : {true, false}) {
        reset_state();
        script::reset();
        setup();
        test::unsaved_records(2);
        if (saved) mark_saved();
        test::click_on(button::data);
        test::click_on(button::quit);  // closes the listing
        EXPECT_EQ(run_loop(), -1) << saved;
        EXPECT_EQ(script::samples_left(), 0) << saved;

        script::reset();
        script::click(300, 200);  // a drawing: click, move, click on QUIT
        script::sample(320, 180);
        test::click_on(button::quit);
        EXPECT_EQ(run_loop(), -1) << saved;
        EXPECT_EQ(n, 5) << saved;  // the vector drawn

        script::reset();
        test::click_on(button::quit);
        test::click_on(button::quit);
        EXPECT_EQ(run_loop(), 0) << saved;
    }
}

// The page's own question before it is left is armed exactly while records
// are not saved.
TEST_F(Question, ThePageIsToldWhileRecordsAreNotSaved) {
    script::click(300, 200);  // a vector drawn
    script::sample(320, 180);
    script::click(320, 180);
    script::click(5, 450);
    EXPECT_EQ(run_loop(), -1);
    EXPECT_TRUE(script::warning_before_leaving());
    EXPECT_EQ(n, 3);

    script::reset();
    test::click_on(button::save);
    script::enter("out.txt");
    script::click(5, 450);
    EXPECT_EQ(run_loop(), -1);
    EXPECT_EQ(test::read_file("out.txt"), "2.916667 4.166667 0.416667 0.416667\n");
    EXPECT_FALSE(script::warning_before_leaving());

    script::reset();
    script::shortcut('z', mod_ctrl);  // Ctrl+Z: the vector undone, the store no longer as saved
    script::click(5, 450);
    EXPECT_EQ(run_loop(), -1);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(script::warning_before_leaving());
}

}  // namespace
}  // namespace sagix
