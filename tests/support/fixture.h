// Every test starts from the start values, a black screen and empty queues.
#pragma once

#include <gtest/gtest.h>

#include "platform/driver.h"
#include "platform/graphics.h"
#include "platform/script/script.h"
#include "state/state.h"

namespace sagix::test {

class Sagix : public ::testing::Test {
   protected:
    void SetUp() override {
        reset_state();
        clear_device();
        script::reset();
        int gd = open_display() ? detect : not_detected, gm = 0;
        initgraph(&gd, &gm, "");
    }
    void TearDown() override { reset_state(); }
};

// The status run ends the program with; -1 when it returns instead.
template <class Run>
int exit_status(Run run) {
    try {
        run();
    } catch (const script::program_exit& e) {
        return e.status;
    }
    return -1;
}

}  // namespace sagix::test
