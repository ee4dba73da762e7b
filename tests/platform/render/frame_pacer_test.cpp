#include "platform/render/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(FramePacer, WaitsOutTheRestOfEachSixtiethOfASecond) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.WaitBefore(0.0, 60), 0);  // the first frame starts at once
    EXPECT_NEAR(pacer.WaitBefore(0.004, 60), 1.0 / 60 - 0.004, 1e-9);
    EXPECT_NEAR(pacer.WaitBefore(2.0 / 60, 60), 0, 1e-9);  // on time: no wait
}

TEST(FramePacer, ALateFrameStartsAFreshSlotInsteadOfRushing) {
    FramePacer pacer;
    pacer.WaitBefore(0.0, 60);
    EXPECT_DOUBLE_EQ(pacer.WaitBefore(0.5, 60), 0);          // a long stall
    EXPECT_NEAR(pacer.WaitBefore(0.5, 60), 1.0 / 60, 1e-9);  // the next frame is paced again
}

TEST(FramePacer, NoTargetMeansNoCap) {
    FramePacer pacer;
    EXPECT_EQ(pacer.WaitBefore(0.0, 0), 0);
    EXPECT_EQ(pacer.WaitBefore(0.0, -1), 0);
}

}  // namespace
}  // namespace engine::render
