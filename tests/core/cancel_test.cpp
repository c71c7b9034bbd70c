// Escape in every text entry, and an empty file name: the command ends as
// if it had never been asked. Nothing is written, no value changes, and the
// screen is as it was.
#include <string>
#include <vector>

#include "core/program.h"
#include "plot/field.h"
#include "state/history.h"
#include "support/panel.h"
#include "support/screen.h"
#include "support/store.h"
#include "support/temp_dir.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

using Cancel = test::InTempDir;

// Every variable a command with an entry may change, beside the store.
struct settings {
    float gridsize, z_gridsize, rmin, rmax, vmin, xsca, ysca, zoom, sca;

    static settings now() {
        return {sagix::gridsize, sagix::z_gridsize, sagix::rmin, sagix::rmax, sagix::vmin,
                sagix::xsca,     sagix::ysca,       sagix::zoom, sagix::sca};
    }
    bool operator==(const settings&) const = default;
};

struct cancel_case {
    const char* what;
    button b;
    std::string typed;  // before the key that ends the entry
    int end;            // Escape, or Enter on an empty name
};

const cancel_case cases[] = {
    {"SAVE, Escape", button::save, "out.txt", 27},
    {"SAVE, empty name", button::save, "", 13},
    {"LOAD, Escape", button::load, "in.txt", 27},
    {"LOAD, empty name", button::load, "", 13},
    {".BMP, Escape", button::bmp, "PIC", 27},
    {".BMP, empty name", button::bmp, "", 13},
    {"REC, Escape in x", button::rec, "5", 27},
    {"Grid Size, Escape", button::grid_size, "2", 27},
    {"R minimum, Escape", button::r_min, "1", 27},
    {"R maximum, Escape", button::r_max, "3", 27},
    {"r minimum, Escape", button::vec_min, "4", 27},
    {"X Scale, Escape", button::x_sca, "20", 27},
    {"Y Scale, Escape", button::y_sca, "20", 27},
};

TEST_F(Cancel, EveryEntryEndsAsIfTheCommandWasNeverAsked) {
    const test::rect kept[] = {{0, 0, 639, 364}, {160, 365, 639, 479}};  // all but the read-out
    for (const cancel_case& c : cases) {
        reset_state();
        script::reset();
        clear_device();
        test::write_file("in.txt", "5 6 7 8\n");
        test::write_file("BMP.HDR", std::string(118, 'B'));
        gridsize = 0.0f;  // the Grid Size row asks for a number only while off
        update_z_gridsize();
        setup();
        test::unsaved_records(2);
        mark_saved();
        repaint();
        mouse_on();
        const test::store before = test::store::now();
        const settings set_before = settings::now();
        const test::pixels screen = test::grab();
        test::click_on(c.b);
        script::keys(c.typed);
        script::key(c.end);
        script::click(5, 450);  // the panel's dead spot: the program goes on
        EXPECT_THROW(check_mouse(), script::script_end) << c.what;
        EXPECT_EQ(script::keys_left(), 0) << c.what;
        EXPECT_EQ(script::samples_left(), 0) << c.what;
        EXPECT_EQ(test::store::now(), before) << c.what;
        EXPECT_TRUE(settings::now() == set_before) << c.what;
        EXPECT_FALSE(records_changed()) << c.what;
        EXPECT_EQ(test::files_here(), (std::vector<std::string>{"BMP.HDR", "in.txt"})) << c.what;
        EXPECT_EQ(buffer, nullptr) << c.what;
        EXPECT_EQ(script::visibility(), 0) << c.what;
        for (const test::rect& r : kept)
            EXPECT_TRUE(test::same_in(test::grab(), screen, r)) << c.what;
    }
}

// Escape part way through REC's second record: the first record, ended
// with its own Enter, stays; of the second nothing is stored.
TEST_F(Cancel, EscapeInRecKeepsTheRecordsTypedInFull) {
    setup();
    repaint();
    test::click_on(button::rec);
    for (const char* value : {"1", "2", "3", "4", "9", "9"}) script::enter(value);
    script::key(27);
    EXPECT_THROW(check_mouse(), script::script_end);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(oknum, 2);
    EXPECT_EQ(x[1], 1.0f);
    EXPECT_EQ(v[1], 4.0f);
    EXPECT_EQ(x[2], 0.0f);
    EXPECT_EQ(y[2], 0.0f);
}

}  // namespace
}  // namespace sagix
