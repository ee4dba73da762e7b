// The game scene's IGame: the run it starts, the flags it reports and the performance it
// builds.

#include "gameplay/run/kivo_game_framework_listener.h"

#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/intent_keys.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "tests/common/temporary_directory.h"
#include "tests/common/tone_wav.h"
#include "tests/gameplay/song_run_fixture.h"

#include <fstream>

namespace gameplay_test {
namespace {

using namespace Kivomar::Framework;

class GameListenerTest : public SongRunTest {
  protected:
    void SetUp() override {
        Prepare(EvenNotes(6), std::nullopt);
        engine::GameObject* game = engine.Find("Game");
        ASSERT_NE(game, nullptr);
        // Found by its interface below the Game object, so the tests do not depend on which child
        // holds it.
        listener = game->GetComponentInChildren<IGame>();
        ASSERT_NE(listener, nullptr);
    }
    // A completion of lastNote / 10 on an 11-note timeline.
    static void SetCompletion(int lastNote) {
        RhytmizationManager::currentKivoBinTimestamps.resize(11);
        GlobalInfos::note_midi = lastNote;
    }
    static IntentPtr WithSong(std::any song) {
        auto intent = std::make_shared<StateIntentData>();
        // std::any gives its content back only as the exact type put in, so callers wrap the song
        // as SongPtr themselves.
        intent->putData(IntentKeys::SONG_DATA, std::move(song));
        return intent;
    }
    KivoGameFrameworkListener& gameListener() {
        return *dynamic_cast<KivoGameFrameworkListener*>(listener);
    }
    static std::shared_ptr<SongData> CatalogueSongData(int level, std::string songLink) {
        auto song = std::make_shared<SongData>();
        song->SetName("Test Song");
        song->SetId("test-song");
        song->SetLevel(level);
        song->songLink = std::move(songLink);
        return song;
    }
    IGame* listener = nullptr;
};

// At 0.1 the listener gives one star and the bar none; at 0.3 and 0.7 both still give the lower
// count. The two rules are separate, so a change to one must not simply be carried over to the
// other.
TEST(GameListenerStars, TheFirstStarComesAtTheThresholdItselfTheOthersAboveIt) {
    struct Case {
        float completion;
        int stars;
        int barStars;  // the progress bar counts its first star only above the threshold
    };
    const Case cases[] = {{0.0f, 0, 0},  {0.09f, 0, 0}, {0.1f, 1, 0},  {0.11f, 1, 1}, {0.3f, 1, 1},
                          {0.31f, 2, 2}, {0.7f, 2, 2},  {0.71f, 3, 3}, {1.0f, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completion);
        EXPECT_EQ(KivoGameFrameworkListener::StarsFor(c.completion), c.stars);
        EXPECT_EQ(ProgresBar::StarsFor(c.completion), c.barStars);
    }
}

TEST_F(GameListenerTest, PerformanceScoresTheCompletionTimesTheIncomeTruncated) {
    // Half of the income 7 is 3.5, cut to 3, and 0.5 lies above the second star's threshold but
    // below the third's.
    GlobalInfos::currentIncomeValue = 7;
    SetCompletion(5);
    const SongPerformance perf = listener->GetPerformance();
    EXPECT_EQ(perf.Score, 3);  // 3.5
    EXPECT_EQ(perf.Stars, 2);
    ASSERT_TRUE(perf.Reward.has_value());
    EXPECT_EQ(perf.Reward->Amount, 1);
    EXPECT_EQ(perf.Reward->CurrencyType, SoftCurrencyType::SoftCurrency1);
    // The reason is filled in even though no run has died here.
    ASSERT_TRUE(perf.FailedReason.has_value());
    EXPECT_TRUE(perf.FailedReason->AbleToContinue);
    EXPECT_EQ(perf.Progress, 50);  // the whole percent of the song reached
    EXPECT_TRUE(perf.SongName.empty());
    std::vector<std::string> starLines;  // one per threshold passed
    for (const engine::LogLine& line : log.Lines()) {
        if (line.text == "1" || line.text == "2" || line.text == "3")
            starLines.push_back(line.text);
    }
    // Counting the stars logs a line for each one reached, so "3" must be missing.
    EXPECT_EQ(starLines, (std::vector<std::string>{"1", "2"}));
}

TEST_F(GameListenerTest, FlagsFollowTheRunController) {
    handles.controller->GameStart();
    engine.RunFor(3.0);
    EXPECT_FALSE(listener->IsDie());
    handles.controller->GameDie();
    EXPECT_TRUE(listener->IsDie());
    EXPECT_FALSE(listener->IsFinish());
    // The first death's half second must be over, or the next call counts as a repeat of it.
    engine.RunFor(0.6);
    handles.controller->GameDie();  // the second death ends the run
    EXPECT_TRUE(listener->IsFinish());
}

TEST_F(GameListenerTest, ResumeContinuesFrozenUnderTheHint) {
    handles.controller->GameStart();
    engine.RunFor(3.0);
    handles.controller->GameDie();
    listener->Pause();
    EXPECT_FALSE(handles.music->delayedAudioSource->isPlaying());
    listener->Resume();
    EXPECT_FALSE(listener->IsDie());
    // Resume clears the death but leaves time stopped, so the run stays still while the hint is
    // shown.
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(engine.FindObjectOfType<TutManager>()->tutCanvas->activeSelf());
    EXPECT_TRUE(log.Contains("Tidemark: GAME RESUME"));
}

TEST_F(GameListenerTest, PlayPreparesTheIntentsCatalogueSongAndSetsTheCurrentLevel) {
    engine::GameObject& registry = engine.CreateGameObject("Bootstrap");
    // Play passes the song's level on to the UserData service, so that is registered and given a
    // frame before the run starts.
    registry.AddComponent<Kivomar::HarborSDK::Bootstrap>().registeredServices = {
        Kivomar::HarborSDK::RegisterService<UserData>()};
    engine.Step();
    engine::TemporaryDirectory assets;
    test_common::WriteToneWav(assets.Path() / "songs" / "test.wav", 2);
    gameListener().library->folder = assets.Path();
    // False selects the intent's song; with true the intent would not matter.
    GlobalInfos::PlayerLocalSong = false;
    listener->Play(WithSong(SongPtr(CatalogueSongData(4, "songs/test.wav"))));
    EXPECT_TRUE(log.Contains("GAME PLAY START________"));
    EXPECT_EQ(GlobalInfos::songId, "test-song");
    EXPECT_EQ(GlobalInfos::level, 4);
    EXPECT_FALSE(GameStateManager::gameStarted);
    EXPECT_EQ(Kivomar::HarborSDK::Bootstrap::GetService<UserData>()->CurrentLevel(), 4);
    // The audio is decoded behind the touch hint; then the song's data asset and the run's
    // source hold it.
    engine.WaitForWorker();
    // The wait lets the decode finish and the step after it takes the clip over, so the checks
    // below need both.
    engine.Step();
    // The asset holds its clip weakly, so lock returns null unless something else owns it. The
    // same clip on the music source shows that both share one decode.
    const auto clip = handles.music->GetSongDataBySongTitle("Test Song")->audioClip.lock();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples.size(), 16000u);
    EXPECT_EQ(handles.music->delayedAudioSource->clip(), clip);
    EXPECT_TRUE(gameListener().preparationError.empty());
}

TEST_F(GameListenerTest, ASongWhoseAudioIsMissingLeavesTheRunIdleAndSaysWhy) {
    engine::TemporaryDirectory assets;
    gameListener().library->folder = assets.Path();
    GlobalInfos::PlayerLocalSong = false;
    // A capture opened here counts only the lines written from Play on.
    engine::LogCapture lines;
    listener->Play(WithSong(SongPtr(CatalogueSongData(2, "songs/missing.wav"))));
    EXPECT_FALSE(lines.Contains("Tidemark: GAME Initialize"));
    // Read right after Play with no wait: a missing file is found before any decoding is waited
    // for.
    const std::string& error = gameListener().preparationError;
    EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
    EXPECT_EQ(lines.Count(engine::LogLevel::Error), 1u);
}

TEST_F(GameListenerTest, AnAudioFileThatTurnsOutUndecodableIsReportedOnceTheDecodeEnds) {
    engine::TemporaryDirectory assets;
    std::filesystem::create_directories(assets.Path() / "songs");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Play opens it.
    std::ofstream(assets.Path() / "songs" / "noise.wav") << "not audio at all";
    gameListener().library->folder = assets.Path();
    GlobalInfos::PlayerLocalSong = false;
    engine::LogCapture lines;
    listener->Play(WithSong(SongPtr(CatalogueSongData(2, "songs/noise.wav"))));
    // The file exists, so Play accepts it; the failure shows only once the worker is done and the
    // next step has run.
    EXPECT_TRUE(gameListener().preparationError.empty()) << "the hint waits meanwhile";
    engine.WaitForWorker();
    engine.Step();
    const std::string& error = gameListener().preparationError;
    EXPECT_NE(error.find("noise.wav"), std::string::npos) << error;
    const auto& logged = lines.Lines();
    // Counted by file name at any log level, so a second report with other wording or another
    // level would also be caught.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const engine::LogLine& line) {
                                return line.text.find("noise.wav") != std::string::npos;
                            }),
              1);
}

TEST_F(GameListenerTest, PlayWithoutACatalogueSongLeavesTheRunIdle) {
    GlobalInfos::PlayerLocalSong = false;
    // A null intent, and one whose song is a plain string and not a SongPtr, have to end the same
    // way: one error each and no run.
    for (const IntentPtr& intent : {IntentPtr(), WithSong(std::string("Test Song"))}) {
        listener->Play(intent);
        EXPECT_FALSE(log.Contains("Tidemark: GAME Initialize"));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(GameListenerTest, PlayOfTheOwnSongPreparesItWhateverTheIntent) {
    GlobalInfos::PlayerLocalSong = true;
    // With the own song selected, even a null intent is enough, since the song does not come from
    // it.
    listener->Play(nullptr);
    EXPECT_TRUE(log.Contains("PLAYING OWN SONG - GAME STATE MANAGER"));
    EXPECT_EQ(GlobalInfos::songId, "Player_Song");
}

}  // namespace
}  // namespace gameplay_test
