// The run controller's deaths, ending and tutorial start, on the game scene without a bot.

#include "gameplay/run/game_state_manager.h"
#include "core/store/custom_user_data.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/ending/stars_animation.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/run/run_analytics.h"
#include "platform/engine/preference_store.h"
#include "platform/engine/preferences.h"
#include "tests/common/stored_preference.h"
#include "tests/gameplay/song_run_fixture.h"

#include <algorithm>

namespace gameplay_test {
namespace {

using Kivomar::Framework::GameStateManager;

class RunControllerTest : public SongRunTest {
  protected:
    void SetUp() override { Prepare(EvenNotes(10), std::nullopt); }
    long Count(const std::string& event) const {
        return std::count(analytics.events.begin(), analytics.events.end(), event);
    }
};

TEST_F(RunControllerTest, FirstDeathFreezesTheRunAndRaisesDieForHalfARealSecond) {
    handles.controller->GameStart();
    // Three seconds are enough for the delayed audio to begin, which the assertion confirms, so
    // the later silence is the death's doing.
    engine.RunFor(3.0);
    ASSERT_TRUE(handles.music->delayedAudioSource->isPlaying());
    handles.controller->GameDie();

    EXPECT_TRUE(GameStateManager::die);
    EXPECT_TRUE(GlobalInfos::ableToContinue);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(engine.FindObjectOfType<RhytmizationManager>()->pause());
    EXPECT_FALSE(handles.music->delayedAudioSource->isPlaying());
    EXPECT_EQ(Count("song_fail"), 1);
    // 0.45 s is short of the half second and 0.55 s is past it. With the time scale at 0, a timer
    // on scaled time would never end the flag.
    engine.RunFor(0.45);
    EXPECT_TRUE(GameStateManager::die);
    engine.RunFor(0.1);
    EXPECT_FALSE(GameStateManager::die) << "real time runs on while the game is frozen";
}

TEST_F(RunControllerTest, RepeatedDeathRequestsForOneDeathCountOnce) {
    handles.controller->GameStart();
    engine.RunFor(3.0);
    handles.controller->GameDie();
    // This request comes while the first death's flag is still up, so it is dropped. Once the flag
    // has fallen, another request counts as a second death and ends the run.
    handles.controller->GameDie();  // the other detector, for the same miss
    EXPECT_EQ(Count("song_fail"), 1);
    EXPECT_FALSE(GameStateManager::finish);
    EXPECT_TRUE(handles.controller->alreadyDiedThisGame);
}

TEST_F(RunControllerTest, DeathRequestedWhileTheRunEndsIsIgnored) {
    handles.controller->GameStart();
    engine.RunFor(3.0);
    handles.controller->GameFinish(true);
    // A late miss must neither log song_fail nor mark the run as died once it is finishing.
    handles.controller->GameDie();
    EXPECT_EQ(Count("song_fail"), 0);
    EXPECT_TRUE(GameStateManager::finish);
    EXPECT_FALSE(handles.controller->alreadyDiedThisGame);
    // The result has to go out before the end event.
    EXPECT_LT(std::find(analytics.events.begin(), analytics.events.end(), "song_result"),
              std::find(analytics.events.begin(), analytics.events.end(), "song_end"));
}

TEST_F(RunControllerTest, TutorialStartsTheAudioWithoutATouch) {
    handles.controller->StartTutorial();
    engine.RunFor(2.6);
    EXPECT_TRUE(handles.music->delayedAudioSource->isPlaying());
    // The tutorial plays music but is not a started run, so it leaves gameStarted false and logs
    // no song_start.
    EXPECT_FALSE(GameStateManager::gameStarted);
    EXPECT_EQ(Count("song_start"), 0);
}

TEST_F(RunControllerTest, StarAnimationWidensCompletionToDouble) {
    // 101 notes, last spawned index 30: c = 0.3f, just above the double 0.3.
    RhytmizationManager::currentKivoBinTimestamps.resize(101);
    GlobalInfos::note_midi = 30;
    EXPECT_EQ(handles.progress->GetStarsComplitionInfo(), 1);
    // As a float, 0.3 is about 0.30000001, which exceeds the double 0.3. The star count compares
    // as floats and stays at 1, while the animation compares as doubles and lights the second
    // star.
    handles.progress->StarAnimatioTriger();
    const auto* stars = engine.FindObjectOfType<StarsAnimation>(true);
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->animator->GetBool("SecoundStar"));
    EXPECT_FALSE(stars->animator->GetBool("ThirdStar"));
}

TEST_F(RunControllerTest, EveryEndStoresTheCompletionUnderThePainting) {
    RhytmizationManager::currentKivoBinTimestamps.resize(101);
    GlobalInfos::note_midi = 5;
    // Note 5 of 101 is 5/100: kept as the percent 5 under the painting and under "progress", and
    // as the fraction 0.05 under "progressFloat".
    handles.progress->AnimateValueProgress();
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(GlobalInfos::artFileName), 5);
    EXPECT_EQ(engine::Preferences::GetInt("progress"), 5);
    EXPECT_NEAR(engine::Preferences::GetFloat("progressFloat"), 0.05f, 1e-6f);
}

// At every engagement event, what the store file holds of the painting's progress.
class StoreFileProbe : public RunAnalytics {
  public:
    struct Seen {
        std::string event;
        std::optional<std::string> completedArts, paintingProgress;
    };
    explicit StoreFileProbe(std::filesystem::path file) : file_(std::move(file)) {}
    // Reads the file on disk rather than the preferences in memory, because only the file survives
    // a kill.
    void LogEvent(const std::string& eventName) override { seen.push_back(Look(eventName)); }
    Seen Look(const std::string& moment) const {
        return {moment, test_common::StoredPreference(file_, "CompletedArts"),
                test_common::StoredPreference(file_, GlobalInfos::artFileName)};
    }
    std::vector<Seen> seen;

  private:
    std::filesystem::path file_;
};

// A kill at any moment must leave the painting both completed and at 100, or neither.
TEST_F(RunControllerTest, FinishedRunSavesThePaintingsCompletionAndItsEntryInOneFlush) {
    StoreFileProbe probe(preferences.Directory() / engine::PreferenceStore::kFileName);
    handles.controller->analytics = &probe;
    handles.controller->GameStart();
    engine.RunFor(3.0);
    // The last index, size - 1, makes the completion exactly 1, stored as 100.0.
    GlobalInfos::note_midi =
        static_cast<int>(RhytmizationManager::currentKivoBinTimestamps.size()) - 1;
    handles.controller->GameFinish(true);
    // One more look after the call returns, as the last event may come before the save.
    probe.seen.push_back(probe.Look("after GameFinish"));

    for (const StoreFileProbe::Seen& seen : probe.seen) {
        SCOPED_TRACE(seen.event);
        // Both present or both missing is accepted at each event; the checks on the last look then
        // require both, so a run that saves nothing cannot pass.
        EXPECT_EQ(seen.completedArts.has_value(), seen.paintingProgress.has_value());
    }
    const StoreFileProbe::Seen& last = probe.seen.back();
    EXPECT_EQ(last.completedArts, "," + GlobalInfos::artFileName);
    EXPECT_EQ(last.paintingProgress, "100.0");
}

// Restarted and finished again, a painting is counted once; a painting the gallery keeps locked
// is never completed by play.
TEST_F(RunControllerTest, AFinishedRunCountsAnOpenPaintingOnceAndNeverALockedOne) {
    // Copied, because artFileName is overwritten below.
    const std::string painted = GlobalInfos::artFileName;  // the collection's first: open
    handles.controller->GameStart();
    handles.controller->GameFinish(true);
    // The same painting finished twice leaves one entry in the comma-led list.
    handles.controller->GameFinish(true);
    EXPECT_EQ(CustomUserData::GetStringAllCompletedArts(), "," + painted);
    GlobalInfos::artFileName = "LockedPainting";
    handles.controller->GameFinish(true);
    EXPECT_EQ(CustomUserData::GetStringAllCompletedArts(), "," + painted);
}

// The play state prepares one run after another in the same process, and can leave a run at
// any moment: nothing of the run before may reach into the next.
TEST_F(RunControllerTest, ACatalogueRunWaitsForItsOwnNotesNotTheLastRunsNotes) {
    // Must hold first, or the cleared flag below would prove nothing.
    ASSERT_TRUE(RhytmizationManager::kivoRhythmInitialized) << "the own song's notes";
    Kivomar::Framework::SongData song;
    song.SetName("Test Song");
    song.fileName = "TestSong";
    handles.controller->ReInitializeGame(song);
    EXPECT_FALSE(RhytmizationManager::kivoRhythmInitialized);
    EXPECT_TRUE(RhytmizationManager::currentKivoBinTimestamps.empty());
    EXPECT_EQ(RhytmizationManager::GetAllBeatsInSong(), 0);
}

TEST_F(RunControllerTest, APreparedRunKeepsItsFirstDeathForItsOwnHalfSecond) {
    handles.controller->GameStart();
    engine.RunFor(3.0);
    handles.controller->GameDie();
    engine.RunFor(0.3);  // the last run's dead reset still has 0.2 s to go
    ASSERT_TRUE(GameStateManager::die);
    handles.controller->PlayingOwnSong();
    EXPECT_FALSE(GameStateManager::die) << "a prepared run starts without a death";
    handles.controller->GameStart();
    // The old reset would fall due 0.2 s from here, inside the 0.45 s run. The flag still being up
    // shows that preparing the run cancelled it, and that the new death's own half second has not
    // ended.
    handles.controller->GameDie();
    engine.RunFor(0.45);
    EXPECT_TRUE(GameStateManager::die);
}

TEST_F(RunControllerTest, LeavingForHomeLeavesTheDeathsCounted) {
    handles.controller->GameStart();
    engine.RunFor(3.0);
    handles.controller->GameDie();
    // Past the half second, so the next death is not taken for a repeat of this one.
    engine.RunFor(0.6);
    handles.controller->GameResume();
    // Resuming leaves time frozen, so it is set running by hand.
    engine.SetTimeScale(1);
    handles.controller->GoBackHome();
    handles.controller->GameDie();
    EXPECT_FALSE(GlobalInfos::ableToContinue) << "a death after the home button is a second death";
    EXPECT_TRUE(GameStateManager::finish);
}

}  // namespace
}  // namespace gameplay_test
