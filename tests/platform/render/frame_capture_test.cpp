/*
 * Checks that captures are queued by Request and delivered by Serve, which calls its reader when a
 * request is waiting and hands the same image to the callbacks queued so far.
 */
#include "platform/render/frame_capture.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(FrameCapture, WithoutAWindowARequestIsRefusedAndNeverCalled) {
    Engine engine;
    auto& capture = engine.GetSubsystem<FrameCapture>();
    bool called = false;
    EXPECT_FALSE(capture.Request([&](const Image&) { called = true; }));
    capture.Serve([] { return Image{1, 1, {0, 0, 0, 255}}; });
    EXPECT_FALSE(called);
}

TEST(FrameCapture, EachRequestGetsTheNextFrameOnceAndRequestsMadeInACallbackWait) {
    Engine engine;
    auto& capture = engine.GetSubsystem<FrameCapture>();
    capture.SetWindowPresent(true);
    int reads = 0;
    // Every read fills the image with its own running number, so the first byte tells a callback
    // which read it was given.
    auto read = [&] {
        ++reads;
        return Image{2, 1, std::vector<uint8_t>(8, static_cast<uint8_t>(reads))};
    };
    capture.Serve(read);
    EXPECT_EQ(reads, 0) << "no request, no read";

    std::vector<int> seen;
    ASSERT_TRUE(capture.Request([&](const Image& frame) {
        seen.push_back(frame.rgba[0]);
        // Queued while read 1 is being delivered, this request must wait for read 2, or a callback
        // that keeps asking would never let Serve finish.
        capture.Request([&](const Image& next) { seen.push_back(next.rgba[0]); });
    }));
    capture.Request([&](const Image& frame) { seen.push_back(frame.rgba[0]); });
    capture.Serve(read);
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_TRUE(capture.pending());
    capture.Serve(read);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
    EXPECT_FALSE(capture.pending());
}

}  // namespace
}  // namespace engine::render
