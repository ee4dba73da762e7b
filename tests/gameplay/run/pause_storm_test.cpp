// Storms of the player's pauses: at any frame rate, after hundreds of pauses and resumes (each
// resumed by the touch hint's press) the heard audio stays one lead time behind the song clock
// and the perfect bot still bats every drop.

#include "app/run/run_stats.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/run/run_pause.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace gameplay_test {
namespace {

constexpr int kPauses = 200;
constexpr double kMinGap = 0.05, kMaxGap = 3.0;  // real seconds between a pause and a resume

class PauseStormTest : public SongRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(PauseStormTest, TheHeardAudioStaysOneLeadTimeBehindAndEveryDropIsBatted) {
    const int fps = GetParam();
    engine.virtualFrameDelta = 1.0 / fps;
    // Enough notes, a second apart, for the storm to fall inside the song.
    Prepare(EvenNotes(330, 0.6f, 1.0f), AutoplayMode{AutoplayMode::Kind::Perfect});
    auto* pause = engine.FindObjectOfType<RunPause>(true);
    auto* driver = engine.FindObjectOfType<RhytmizationManager>();
    ASSERT_NE(pause, nullptr);
    const SongClock& clock = handles.music->songClock();
    double worst = 0;
    int checked = 0;
    engine.AddHook(engine::FramePhase::FixedStep, [&] {
        if (!driver->setupSong() || !handles.music->delayedAudioSource->isPlaying()) return;
        worst = std::max(worst, std::abs(clock.AudioPositionNow() -
                                         SongClock::AudioPositionFor(clock.SongTime())));
        ++checked;
    });

    std::mt19937 random(static_cast<unsigned>(fps));
    std::uniform_real_distribution<double> gap(kMinGap, kMaxGap);
    RunReferee referee(handles, {.decision = DeathDecision::Decline});
    int pauses = 0, resumes = 0;
    double nextAt = 3.0 + gap(random);  // past the start, once the audio plays
    while (!referee.Tick(engine.time().unscaledTime) && engine.time().unscaledTime < 2000) {
        engine.Step();
        if (engine.time().unscaledTime < nextAt || resumes == kPauses) continue;
        if (pause->paused()) {
            pause->Resume();  // the bot's press lifts the hint
            ++resumes;
        } else if (pause->CanPause()) {
            pause->Pause();
            ASSERT_TRUE(pause->paused());
            ++pauses;
        }
        nextAt = engine.time().unscaledTime + gap(random);
    }
    EXPECT_EQ(pauses, kPauses);
    EXPECT_EQ(resumes, kPauses);
    EXPECT_TRUE(Kivomar::Framework::GameStateManager::finish) << "the song played to its end";
    const RunStats& stats = *handles.stats;
    EXPECT_EQ(stats.spawned, 330);
    EXPECT_EQ(stats.hits, 330);
    EXPECT_EQ(stats.misses, 0);
    EXPECT_GT(checked, 10000);
    EXPECT_LT(worst, 0.002) << "heard audio against the song clock, worst of " << checked;
    RecordProperty("worst_sync_ms", std::to_string(worst * 1000));
    std::printf("pause storm at %d fps: worst sync %.4f ms over %d steps\n", fps, worst * 1000,
                checked);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PauseStormTest, ::testing::Values(30, 60, 144));

}  // namespace
}  // namespace gameplay_test

namespace gameplay_test {
namespace {

// Esc and the lost focus pause a playing run only; resume leaves it frozen under the hint until
// the press; a frozen run (the hint, a death, the end) does not pause.
TEST_F(SongRunTest, EscapeAndFocusLossPauseOnlyAPlayingRun) {
    Prepare(EvenNotes(12), std::nullopt);
    auto* pause = engine.FindObjectOfType<RunPause>(true);
    auto* tut = engine.FindObjectOfType<TutManager>(true);
    ASSERT_NE(pause, nullptr);
    auto escape = [&] {
        engine.input().Push(
            {engine::InputEvent::Type::KeyDown, 0, {0, 0}, engine::KeyCode::Escape});
        engine.Step();
        engine.input().Push({engine::InputEvent::Type::KeyUp, 0, {0, 0}, engine::KeyCode::Escape});
        engine.Step();
    };
    escape();
    EXPECT_FALSE(pause->paused()) << "not before the first press";
    tut->OnButtonDown();
    engine.RunFor(4.0);
    escape();
    ASSERT_TRUE(pause->paused());
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(pause->panel->activeSelf());
    const float songAtPause = handles.music->songClock().SongTime();
    engine.RunFor(2.0);
    EXPECT_FLOAT_EQ(handles.music->songClock().SongTime(), songAtPause);
    escape();
    EXPECT_FALSE(pause->paused());
    EXPECT_FALSE(pause->panel->activeSelf());
    EXPECT_TRUE(tut->adShowed) << "frozen under the hint until the press";
    EXPECT_EQ(engine.time().timeScale, 0);
    pause->OnApplicationFocus(false);
    EXPECT_FALSE(pause->paused()) << "not on top of the hint";
    tut->OnButtonDown();
    engine.RunFor(1.0);
    EXPECT_GT(handles.music->songClock().SongTime(), songAtPause + 0.9f);
    pause->OnApplicationFocus(false);
    EXPECT_TRUE(pause->paused());
    pause->Resume();
    tut->OnButtonDown();
    handles.controller->GameDie();
    pause->OnApplicationFocus(false);
    EXPECT_FALSE(pause->paused()) << "not on top of the continue screen";
}

// A restart while the start was still waiting for the audio: the new run's first press starts
// its clock afresh, not the last run's start routine.
TEST_F(SongRunTest, ARestartedRunStartsItsClockAtItsOwnFirstPress) {
    Prepare(EvenNotes(12), std::nullopt);
    auto* tut = engine.FindObjectOfType<TutManager>(true);
    tut->OnButtonDown();
    engine.RunFor(1.0);  // the clock runs, the audio waits for the lead time
    engine.FindObjectOfType<RunPause>(true)->Pause();
    handles.controller->PlayingOwnSong();  // what the play state's restart calls
    engine.RunFor(1.0);
    tut->OnButtonDown();
    engine.RunFor(2.0);
    EXPECT_FALSE(handles.music->musicStart()) << "2.4 s after this run's press, not before";
    engine.RunFor(0.5);
    EXPECT_TRUE(handles.music->musicStart());
}

TEST_F(SongRunTest, ThePausePanelsHomeAndRestartLeaveTheRun) {
    Prepare(EvenNotes(12), std::nullopt);
    auto* pause = engine.FindObjectOfType<RunPause>(true);
    int restarts = 0, homes = 0;
    pause->restartRequested.Subscribe([&] { ++restarts; });
    handles.controller->homeRequested.Subscribe([&] { ++homes; });
    engine.FindObjectOfType<TutManager>(true)->OnButtonDown();
    engine.RunFor(3.0);
    pause->Pause();
    pause->Restart();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(pause->paused());
    pause->Pause();  // the run stays frozen until the screens act
    EXPECT_FALSE(pause->paused());
    engine.SetTimeScale(1);
    pause->Pause();
    pause->Home();
    EXPECT_EQ(homes, 1);
}

}  // namespace
}  // namespace gameplay_test
