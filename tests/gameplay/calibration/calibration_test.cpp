#include "gameplay/calibration/calibration.h"
#include "gameplay/audio/song_audio_output.h"
#include "gameplay/calibration/calibration_metronome.h"
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

namespace {

TEST(CalibrationMaths, ATapIsMeasuredFromTheNearestClick) {
    struct Case {
        double heard, offset;
    };
    // Clicks at 1.0, 1.6, 2.2, ... 14.8 s of the clip.
    for (const Case& c :
         {Case{1.0, 0}, Case{1.63, 0.03}, Case{2.15, -0.05}, Case{0.2, -0.8}, Case{15.2, 0.4}}) {
        EXPECT_NEAR(calibration::TapOffset(c.heard), c.offset, 1e-9) << c.heard;
    }
}

TEST(CalibrationMaths, TheOffsetIsTheMedianOfTheTapsThatAgree) {
    struct Case {
        std::vector<double> offsets;
        std::optional<int> ms;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{0.031, 0.029, 0.030}, 30},
        // A missed beat and a double tap are far from the rest and left out.
        {{0.02, 0.025, 0.03, 0.035, 0.04, -0.28, 0.29, 0.28}, 30},
        {{-0.01, -0.012, -0.3}, -11},
        {{-0.25, 0.25}, 0},  // two that agree on nothing: their median
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calibration::TrimmedMedianMs(c.offsets), c.ms) << c.offsets.size();
    }
}

// Scripted taps a fixed time after each click as heard, with a player's scatter and two
// stray taps: the proposal gives back that time to within 2 ms, on a device with latency too.
struct TapCase {
    double latency, tapsLate;
};
class CalibrationTapsTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(CalibrationTapsTest, ScriptedTapsGiveBackTheOffsetTheyWereMadeWith) {
    const TapCase c = GetParam();
    engine::Engine engine;
    engine.GetSubsystem<SongAudioOutput>().mixer().SetLatencySeconds(c.latency);
    auto& metronome = engine.CreateGameObject("Target").AddComponent<CalibrationMetronome>();
    std::optional<int> proposed;
    bool finished = false;
    metronome.finished.Subscribe([&](std::optional<int> offset) {
        proposed = offset;
        finished = true;
    });
    engine.Step();
    metronome.Begin();
    const double start = engine.time().unscaledTime;
    auto stepTo = [&](double when) {  // frames of 1/60 s, the last one ending at `when`
        while (engine.time().unscaledTime + 1.0 / 60 < when)
            engine.Step(1.0 / 60);
        engine.Step(when - engine.time().unscaledTime);
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> scatter(-0.008, 0.008);
    for (int beat = 0; beat < calibration::kTapsWanted && !finished; ++beat) {
        double late = c.tapsLate + scatter(random);
        if (beat == 5) late = 0.25;   // a stray tap
        if (beat == 11) late = -0.2;  // and one too early for its click
        const double heardAt = calibration::kFirstBeat + beat * calibration::kBeatSeconds + late;
        stepTo(start + heardAt + c.latency);
        metronome.Tap();
    }
    ASSERT_TRUE(finished) << "twenty taps end it";
    ASSERT_TRUE(proposed.has_value());
    EXPECT_NEAR(*proposed, c.tapsLate * 1000, 2.0);
    std::printf("calibration: taps %.0f ms late, latency %.0f ms -> %d ms\n", c.tapsLate * 1000,
                c.latency * 1000, *proposed);
}

INSTANTIATE_TEST_SUITE_P(Taps, CalibrationTapsTest,
                         ::testing::Values(TapCase{0, 0.037}, TapCase{0, -0.06},
                                           TapCase{0.0427, 0.012}, TapCase{0.0213, 0.18}));

}  // namespace
