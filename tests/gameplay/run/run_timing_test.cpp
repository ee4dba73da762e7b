#include "gameplay/run/run_timing.h"
#include "app/run/run_stats.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/run/run_pause.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

namespace gameplay_test {
namespace {

// A player tunes the audio offset by this line: the sign must read the right way round.
TEST(TimingSummary, SaysEarlyForNegativeMediansLateForPositiveAndOnTimeBetween) {
    struct Case {
        std::optional<double> medianMs;
        const char* line;
    };
    const Case cases[] = {
        {std::nullopt, ""},         {-12.4, "Timing: 12 ms early"}, {-2.5, "Timing: 3 ms early"},
        {-0.49, "Timing: on time"}, {0, "Timing: on time"},         {0.49, "Timing: on time"},
        {0.5, "Timing: 1 ms late"}, {12.6, "Timing: 13 ms late"},   {300, "Timing: 300 ms late"}};
    for (const Case& c : cases) {
        EXPECT_EQ(TimingSummary(c.medianMs), c.line) << c.medianMs.value_or(-1e9);
    }
}

// The perfect bot bats each drop as it meets the paddle. The drops and the paddle's volumes are
// placed at each physics step's own moment, so a contact is timed at its step: a correction back
// to the frame before read 10 ms early, none at all to the frame's end a step late.
TEST_F(SongRunTest, ARunsTimingIsTheMedianOfItsBattedDropsAgainstTheirNotes) {
    Prepare(EvenNotes(10), AutoplayMode{AutoplayMode::Kind::Perfect});
    auto* timing = engine.FindObjectOfType<RunTiming>(true);
    ASSERT_NE(timing, nullptr);
    EXPECT_EQ(timing->Summary(), "") << "no bat yet";
    Drive(DeathDecision::Decline);
    ASSERT_EQ(timing->offsetsMs().size(), 10u);
    for (double offset : timing->offsetsMs())
        EXPECT_LT(std::abs(offset), 1) << offset;
    ASSERT_TRUE(timing->MedianMs().has_value());
    EXPECT_LT(std::abs(*timing->MedianMs()), 0.5) << *timing->MedianMs();
    EXPECT_EQ(timing->Summary(), "Timing: on time");
}

// A restart from pause starts a new attempt: the abandoned one's bats are not blended in.
TEST_F(SongRunTest, ARestartFromPauseTimesOnlyTheNewRunsDrops) {
    Prepare(EvenNotes(10), AutoplayMode{AutoplayMode::Kind::Perfect});
    auto* timing = engine.FindObjectOfType<RunTiming>(true);
    auto* pause = engine.FindObjectOfType<RunPause>(true);
    ASSERT_NE(timing, nullptr);
    ASSERT_NE(pause, nullptr);
    for (int frame = 0; frame < 60 * 20 && timing->offsetsMs().size() < 3; ++frame)
        engine.Step();
    ASSERT_EQ(timing->offsetsMs().size(), 3u);
    pause->Pause();
    handles.controller->PlayingOwnSong();  // what the play state's restart calls
    engine.SetTimeScale(1);
    engine.FindObjectOfType<TutManager>(true)->OnButtonDown();
    for (int frame = 0; frame < 60 * 20 && !Kivomar::Framework::GameStateManager::finish; ++frame)
        engine.Step();
    EXPECT_TRUE(Kivomar::Framework::GameStateManager::finish);
    EXPECT_EQ(timing->offsetsMs().size(), 10u);
}

}  // namespace
}  // namespace gameplay_test
