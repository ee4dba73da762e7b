// Whole runs of a short song with the bot.

#include "app/run/frame_lengths.h"
#include "app/run/run_stats.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/preferences.h"
#include "tests/gameplay/song_run_fixture.h"

#include <algorithm>
#include <cmath>

namespace gameplay_test {
namespace {

using Kivomar::Framework::GameStateManager;

size_t IndexOf(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<size_t>(std::find(events.begin(), events.end(), name) - events.begin());
}

TEST_F(SongRunTest, PerfectBotFinishesWithThreeStarsAndTheWholePainting) {
    Prepare(EvenNotes(10), AutoplayMode{AutoplayMode::Kind::Perfect});
    const RunOutcome outcome = Drive(DeathDecision::Decline);

    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.deaths, 0);
    EXPECT_TRUE(GameStateManager::finish);
    EXPECT_EQ(handles.stats->spawned, 10);
    EXPECT_EQ(handles.stats->hits, 10);
    EXPECT_EQ(handles.stats->misses, 0);
    EXPECT_EQ(handles.progress->GetStarsComplitionInfo(), 3);
    EXPECT_FLOAT_EQ(GlobalInfos::progress, 100);
    EXPECT_EQ(GlobalInfos::score, 100);
    EXPECT_EQ(PaintOnCanvas::GetSplashId(), 10);
    EXPECT_TRUE(CustomUserData::CheckIfArtCompleted(GlobalInfos::artFileName));
    EXPECT_FALSE(handles.canvas->rawImage->enabled()) << "the cover ends disabled";
    const auto& events = analytics.events;
    ASSERT_LT(IndexOf(events, "song_end"), events.size());
    EXPECT_LT(IndexOf(events, "song_result"), IndexOf(events, "song_end"));
    EXPECT_EQ(IndexOf(events, "song_fail"), events.size());
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(GlobalInfos::artFileName), 100);
}

TEST_F(SongRunTest, BattedDropsMeetThePaddleWhenTheirNoteSounds) {
    Prepare(EvenNotes(10, 3.0f), AutoplayMode{AutoplayMode::Kind::Perfect});
    Drive(DeathDecision::Decline);
    ASSERT_EQ(handles.stats->syncErrors.size(), 10u);
    // Up to one physics step late (a drop spawns at the first step at or past its note), and
    // never early.
    for (double error : handles.stats->syncErrors) {
        EXPECT_GE(error, -0.001);
        EXPECT_LE(error, 0.021);
    }
}

// The song's audio ends with the last note, so the last drop reaches the paddle after the clip
// has played out (a long own song cut short behaves so): it is measured where the song clock
// puts the audio then, not against a stopped source's 0.
TEST_F(SongRunTest, ADropThatArrivesAfterTheAudioEndedIsMeasuredOnTheSongClock) {
    Prepare({3.0f, 4.0f, 5.0f}, AutoplayMode{AutoplayMode::Kind::Perfect}, 4.99);
    Drive(DeathDecision::Decline);
    EXPECT_FALSE(handles.music->delayedAudioSource->isPlaying());
    ASSERT_EQ(handles.stats->syncErrors.size(), 3u);
    for (double error : handles.stats->syncErrors) {
        EXPECT_GE(error, -0.001);
        EXPECT_LE(error, 0.021);
    }
}

// Whole runs at several frame rates: at 60 fps the start waits end on exact frames, at 144 fps
// they overshoot; at 30 and 45 fps a leg overruns its end by up to a frame, which the next leg
// must take back.
class SyncAtFrameRateTest : public SongRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(SyncAtFrameRateTest, DropsLaunchedInAnyStepOfAFrameMeetThePaddleWhenTheirNoteSounds) {
    engine.virtualFrameDelta = 1.0 / GetParam();
    // Notes 1.3 ms further into the 20 ms step each time, so launches fall in every fixed step of
    // a frame, before and after the audio's realignment.
    std::vector<float> notes;
    notes.reserve(16);
    for (int i = 0; i < 16; ++i)
        notes.push_back(0.5f + 0.45f * static_cast<float>(i) + 0.0013f * static_cast<float>(i));
    Prepare(notes, AutoplayMode{AutoplayMode::Kind::Perfect});
    Drive(DeathDecision::Decline);
    const RunStats& stats = *handles.stats;
    ASSERT_EQ(stats.syncErrors.size(), notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        // A drop launches at the first physics step at or past its note, and then reaches the
        // line exactly its flight time later: late by its launch and by nothing else.
        EXPECT_GE(stats.launchDelays[i], 0) << "note " << notes[i];
        EXPECT_LT(stats.launchDelays[i], 0.02) << "note " << notes[i];
        EXPECT_NEAR(stats.syncErrors[i], stats.launchDelays[i], 0.001) << "note " << notes[i];
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SyncAtFrameRateTest, ::testing::Values(30, 45, 60, 144));

// Steady frame rates from 3 to 144 fps, and a loaded machine whose every frame lasts anything
// from 4 ms to a third of a second (the longest step the clock takes).
struct Pacing {
    const char* name;
    FrameRange frames;
    std::uint64_t seed;
    friend void PrintTo(const Pacing& pacing, std::ostream* out) { *out << pacing.name; }
};

class PacingTest : public SongRunTest, public ::testing::WithParamInterface<Pacing> {
  protected:
    RunOutcome DriveAtPace() {
        auto frames = std::make_shared<FrameLengths>(GetParam().frames, GetParam().seed);
        return Drive(DeathDecision::Decline, [frames] { return frames->Next(); });
    }
};

TEST_P(PacingTest, PerfectBotBatsEveryDropOnItsNote) {
    // Each note a lane of its own, a second apart: at any pace a frame shows one drop on the line
    // in time for the paddle to reach the next.
    Prepare(EvenNotes(8, 0.6f, 1.0f), AutoplayMode{AutoplayMode::Kind::Perfect});
    DriveAtPace();
    const RunStats& stats = *handles.stats;
    EXPECT_EQ(stats.spawned, 8);
    EXPECT_EQ(stats.hits, 8);
    EXPECT_EQ(stats.misses, 0);
    EXPECT_EQ(handles.progress->GetStarsComplitionInfo(), 3);
    ASSERT_EQ(stats.syncErrors.size(), 8u);
    for (size_t i = 0; i < stats.syncErrors.size(); ++i) {
        EXPECT_NEAR(stats.syncErrors[i], stats.launchDelays[i], 0.001) << "drop " << i;
        EXPECT_LT(stats.syncErrors[i], 0.021) << "drop " << i;
    }
}

TEST_P(PacingTest, PerfectBotMeetsNotesInFarLanesInsideOneLongFrame) {
    // 0.26 s apart, the paddle crossing up to the whole table between two (lanes 0 then 11):
    // a third of a second's frame holds both, and only a hand that moves inside the frame, read
    // at each physics step's moment, meets them both.
    Prepare(EvenNotes(20, 0.6f, 0.26f), AutoplayMode{AutoplayMode::Kind::Perfect});
    DriveAtPace();
    const RunStats& stats = *handles.stats;
    EXPECT_EQ(stats.spawned, 20);
    EXPECT_EQ(stats.hits, 20);
    EXPECT_EQ(stats.misses, 0);
    for (double error : stats.syncErrors)
        EXPECT_LT(std::abs(error), 0.021);
}

TEST_P(PacingTest, MissBotLosesItsLifeOnItsThirdMiss) {
    Prepare(EvenNotes(10), AutoplayMode{AutoplayMode::Kind::Miss});
    const RunOutcome outcome = DriveAtPace();
    EXPECT_EQ(outcome.deaths, 1);
    EXPECT_EQ(handles.stats->misses, 3)
        << "a missed drop is seen behind the paddle however far one frame carries it";
}

INSTANTIATE_TEST_SUITE_P(
    Paces, PacingTest,
    ::testing::Values(Pacing{"Fps3", {1000.0 / 3, 1000.0 / 3}, 1}, Pacing{"Fps10", {100, 100}, 1},
                      Pacing{"Fps144", {1000.0 / 144, 1000.0 / 144}, 1},
                      Pacing{"Loaded", {4, 333}, 1}, Pacing{"LoadedOtherSeed", {4, 333}, 2},
                      Pacing{"LoadedThirdSeed", {4, 333}, 3}),
    [](const ::testing::TestParamInfo<Pacing>& param) { return std::string(param.param.name); });

// The run before was left with all its notes launched and its finish pending (the play state
// may prepare the next run at any moment): the next run in the same scene walks its own notes
// from the first, and ends when they end.
TEST_F(SongRunTest, ARunPreparedWhileTheLastOneIsFinishingIsNotFinishedByIt) {
    Prepare(EvenNotes(4), AutoplayMode{AutoplayMode::Kind::Perfect});
    while (handles.stats->spawned < 4 && engine.time().unscaledTime < 30)
        engine.Step();
    engine.RunFor(0.5);  // the last run's finish is due 2.5 s from now
    ASSERT_FALSE(GameStateManager::finish);

    auto tracks = std::make_shared<engine::analysis::AnalysisTracks>();
    for (float t : EvenNotes(10))
        tracks->onsets.push_back({t, 1});
    GlobalInfos::playerSongRhythmData = tracks;
    handles.controller->PlayingOwnSong();
    engine.RunFor(4.0);  // the bot's touch starts it; its clock is near 3.9 s
    EXPECT_FALSE(GameStateManager::finish);
    EXPECT_EQ(handles.stats->spawned, 4 + 6) << "its notes up to 3.6 s, from its first";
}

TEST_F(SongRunTest, TheHomeButtonEndsTheRunAtOnce) {
    Prepare(EvenNotes(10), AutoplayMode{AutoplayMode::Kind::Perfect});
    RunReferee referee(handles, {});
    engine.RunFor(3.0);
    ASSERT_FALSE(referee.Tick(engine.time().unscaledTime));
    handles.controller->GoBackHome();
    EXPECT_TRUE(referee.Tick(engine.time().unscaledTime)) << "no ending to play first";
    EXPECT_TRUE(referee.outcome().ended);
    EXPECT_TRUE(referee.outcome().wentHome);
}

TEST_F(SongRunTest, MissBotDiesAfterThreeMissesAndDeclinedRecordsNoCompletion) {
    Prepare(EvenNotes(10), AutoplayMode{AutoplayMode::Kind::Miss});
    const RunOutcome outcome = Drive(DeathDecision::Decline);

    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.deaths, 1);
    EXPECT_EQ(handles.stats->misses, 3);
    EXPECT_TRUE(GlobalInfos::ableToContinue);
    EXPECT_FALSE(GameStateManager::finish)
        << "a declined continue leaves the ending to the result screen";
    EXPECT_EQ(CustomUserData::GetStringAllCompletedArts(), "");
    EXPECT_TRUE(handles.canvas->rawImage->enabled())
        << "the ending's fill waits for scaled time, which stands still after a declined continue";
    const auto& events = analytics.events;
    EXPECT_LT(IndexOf(events, "song_fail"), events.size());
    EXPECT_EQ(IndexOf(events, "song_end"), events.size());
}

TEST_F(SongRunTest, SecondDeathAfterAContinueEndsTheRun) {
    Prepare(EvenNotes(14), AutoplayMode{AutoplayMode::Kind::Miss});
    const RunOutcome outcome = Drive(DeathDecision::Continue);

    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.deaths, 1) << "the driver sees the first death; the second ends the run";
    EXPECT_EQ(outcome.continues, 1);
    EXPECT_TRUE(GameStateManager::finish);
    EXPECT_FALSE(GlobalInfos::ableToContinue);
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "song_fail"), 2);
    EXPECT_LT(IndexOf(analytics.events, "song_result"), analytics.events.size());
    EXPECT_EQ(IndexOf(analytics.events, "song_end"), analytics.events.size());
    EXPECT_EQ(CustomUserData::GetStringAllCompletedArts(), "");
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "song_start"), 1)
        << "the touch after a continue does not start the song again";
}

TEST_F(SongRunTest, SongClockDoesNotJumpAcrossAPauseAndAResume) {
    Prepare(EvenNotes(14), AutoplayMode{AutoplayMode::Kind::Miss});
    auto* driver = engine.FindObjectOfType<RhytmizationManager>();
    // Run until the first death.
    while (!GameStateManager::die && engine.time().unscaledTime < 60)
        engine.Step();
    ASSERT_TRUE(GameStateManager::die);
    const float clockAtDeath = driver->currentTime;
    const float audioAtDeath = handles.music->GetCurrentSongTime();
    engine.RunFor(3.0);  // the continue screen, frozen
    EXPECT_FLOAT_EQ(driver->currentTime, clockAtDeath);
    EXPECT_FALSE(GameStateManager::die) << "the die flag drops after half a second of real time";
    const double scaledAtResume = engine.time().time;
    handles.controller->GameResume();
    engine.RunFor(1.0);  // the bot's press lifts the hint within two frames
    const float played = static_cast<float>(engine.time().time - scaledAtResume);
    EXPECT_GT(played, 0.9f);
    EXPECT_NEAR(driver->currentTime - clockAtDeath, played, 0.03f) << "no paused span on the clock";
    EXPECT_NEAR(handles.music->GetCurrentSongTime() - audioAtDeath, played, 0.04f)
        << "the audio resumes where it paused, in step with the clock";
}

}  // namespace
}  // namespace gameplay_test
