#include "platform/analysis/sliding_window.h"

#include <gtest/gtest.h>

#include "tests/platform/analysis/synth_clips.h"

namespace engine::analysis {
namespace {

struct WindowCase {
    int size;
    int hop;
    int64_t first;
};

class SlidingWindowSteps : public ::testing::TestWithParam<WindowCase> {};

// Every step must hold what a fresh read of the same frames would, also where the window hangs
// over either end of the clip and where the hop is longer than the window.
TEST_P(SlidingWindowSteps, HoldsWhatAFreshReadHolds) {
    const WindowCase& c = GetParam();
    audio::AudioClip clip = testing::SilentClip(0.01, 1000, 2);  // 10 stereo frames
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<float>(i * (i % 2 ? 3 : 1));
    const MonoSignal signal(clip);
    SlidingWindow window(signal, c.size, c.hop, c.first);
    std::vector<float> expected(static_cast<size_t>(c.size));
    for (int step = 0; step < 12; ++step) {
        signal.Read(c.first + static_cast<int64_t>(step) * c.hop, expected);
        const std::span<const float> samples = window.Samples();
        ASSERT_EQ(std::vector<float>(samples.begin(), samples.end()), expected) << "step " << step;
        window.Advance();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SlidingWindowSteps,
                         ::testing::Values(WindowCase{4, 1, -3}, WindowCase{8, 2, -4},
                                           WindowCase{6, 3, 0}, WindowCase{3, 3, -1},
                                           WindowCase{2, 5, -2}, WindowCase{16, 4, -8}));

}  // namespace
}  // namespace engine::analysis
