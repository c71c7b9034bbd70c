// Every test starts from the start values, a black screen and empty queues.
#pragma once

#include <gtest/gtest.h>

#include "core/state.h"
#include "platform/graphics.h"
#include "platform/script/script.h"

namespace sagix::test {

class Sagix : public ::testing::Test {
   protected:
    void SetUp() override {
        reset_state();
        clear_device();
        script::reset();
        int gd = 0, gm = 0;
        initgraph(&gd, &gm, "");
    }
    void TearDown() override { reset_state(); }
};

}  // namespace sagix::test
