// The example fields installed with the documentation load as the README
// shows them: every record, in the mode the name gives.
#include <filesystem>
#include <string>

#include "records/files.h"
#include "state/state.h"
#include "support/temp_dir.h"
#include "ui/mouse.h"

namespace sagix {
namespace {

struct example {
    const char* name;
    int records;
    int mode;  // 0 PLANE, 1 RADIAL
    // Both hold x, y, u, v in that order and are compared exactly, so each literal must round to
    // the same float as the text in the file.
    float first[4], last[4];
};

const example examples[] = {
    {"rotation.txt", 80, 0, {-12, -12, 1.8f, -1.8f}, {12, 12, -1.8f, 1.8f}},
    {"saddle.txt", 80, 0, {-12, -12, -1.8f, 1.8f}, {12, 12, 1.8f, -1.8f}},
    {"source_sink.txt", 79, 0, {-12, -12, 0.061538f, -0.492308f}, {12, 12, 0.061538f, -0.492308f}},
    {"vortex.rad", 48, 1, {1, 0, 0, 0.15f}, {4, 330, 0.3f, 0.519615f}},
};

class Examples : public test::InTempDir {};

TEST_F(Examples, LoadEveryRecordInTheModeOfTheName) {
    for (const example& e : examples) {
        script::reset();
        mouse_on();
        // Copied into the temporary directory so that the bare name can be typed; its ending
        // decides the mode.
        std::filesystem::copy_file(std::filesystem::path(SAGIX_EXAMPLE_DIR) / e.name, e.name);
        // Starts in the opposite mode, so a load that left the mode alone would fail the check.
        pln_rad = 1 - e.mode;
        script::enter(e.name);
        load();
        EXPECT_EQ(n, e.records + 2) << e.name;
        EXPECT_EQ(pln_rad, e.mode) << e.name;
        const float got_first[4] = {x[1], y[1], u[1], v[1]};
        // Records fill slots 1 to n - 2, so the last one sits in the slot numbered by the count:
        // 79 for source_sink.txt, where n is 81.
        const int l = e.records;
        const float got_last[4] = {x[l], y[l], u[l], v[l]};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(got_first[k], e.first[k]) << e.name << " first record, value " << k;
            EXPECT_EQ(got_last[k], e.last[k]) << e.name << " last record, value " << k;
        }
    }
}

}  // namespace
}  // namespace sagix
