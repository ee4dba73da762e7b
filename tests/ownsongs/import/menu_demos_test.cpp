// The listening demo and the development song chooser.

#include "content/library/songs_data.h"
#include "core/catalogue/user_data.h"
#include "gameplay/audio/music_manager.h"
#include "ownsongs/import/create_song_panels.h"
#include "ownsongs/import/example_local_song_listener.h"
#include "ownsongs/menumusic/circle_visualisation.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/text.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace {

// Mono at 8000 samples a second: 2 s make 16000 zero samples.
std::shared_ptr<const engine::audio::AudioClip> Silence(double seconds) {
    auto clip = std::make_shared<engine::audio::AudioClip>();
    clip->channels = 1;
    clip->frequency = 8000;
    clip->samples.assign(static_cast<size_t>(seconds * 8000), 0.0f);
    return clip;
}

class ListeningDemoTest : public ::testing::Test {
  protected:
    ListeningDemoTest() {
        engine.Build([this] {
            demo = &engine.CreateGameObject("Demo").AddComponent<ExampleLocalSongListener>();
            demo->visualisation =
                engine.CreateGameObject("Circle").AddComponent<CircleVisualisation>();
        });
        engine.Step();
    }
    // `data` is static and outlives the fixture, so it is cleared here to keep one test's tracks
    // from reaching the next.
    ~ListeningDemoTest() override { ExampleLocalSongListener::data.reset(); }

    engine::Engine engine;
    ExampleLocalSongListener* demo = nullptr;
};

TEST_F(ListeningDemoTest, WithoutOnsetsNothingPulses) {
    // Null tracks are allowed: the clip is taken, the onset index stays at 0 and no tween starts.
    demo->OnLoaded(Silence(2), nullptr);
    engine.RunFor(1);
    EXPECT_EQ(demo->musicTimeId, 0);
    EXPECT_FALSE(engine.GetSubsystem<engine::tween::TweenManager>().IsTweening(
        CircleVisualisation::kTweenId));
}

TEST_F(ListeningDemoTest, EachOnsetPulsesOnceItsTimeIsReachedOnePerStepAndTheLastEndsIt) {
    auto tracks = std::make_shared<engine::analysis::AnalysisTracks>();
    // musicTimeId is the index of the next onset to wait for, so it goes from 0 to 3 here. The
    // repeated 0.2 shows whether one step can swallow two onsets.
    tracks->onsets = {{0.2f, 1}, {0.2f, 1}, {0.6f, 1}};
    demo->OnLoaded(Silence(2), tracks);
    EXPECT_EQ(ExampleLocalSongListener::data, tracks);
    engine.RunFor(0.1);
    EXPECT_EQ(demo->musicTimeId, 0);
    // Single steps stop right at the first pulse; a longer run could pass the second onset too and
    // hide the state in between.
    while (demo->musicTimeId == 0)
        engine.Step();
    EXPECT_EQ(demo->musicTimeId, 1) << "two onsets at one time take two steps";
    EXPECT_TRUE(engine.GetSubsystem<engine::tween::TweenManager>().IsTweening(
        CircleVisualisation::kTweenId));
    // Enough steps for the second onset at 0.2 s, but still short of the third at 0.6 s.
    engine.RunFor(0.1);
    EXPECT_EQ(demo->musicTimeId, 2);
    engine.RunFor(1);
    // The index now equals the number of onsets. The clock went on well past 0.6 s, so this also
    // shows that it does not run beyond the end of the list.
    EXPECT_EQ(demo->musicTimeId, 3);
}

TEST(DevelopmentChooser, OneEntryPerSongAssetInOrderAndTheNextSongWrapsAround) {
    engine::ScopedTestPreferences preferences;
    engine::Engine engine;
    CreateSongPanels* panels = nullptr;
    SetupNextSongButtonTest* next = nullptr;
    engine.Build([&] {
        auto& music = engine.CreateGameObject("Music").AddComponent<MusicManager>();
        for (const char* title : {"Orbix", "Harbor Lights"}) {
            music.songDatas.push_back(std::make_shared<SongsData>());
            music.songDatas.back()->title = title;
        }
        engine::GameObject& chooser = engine.CreateGameObject("Chooser");
        panels = &chooser.AddComponent<CreateSongPanels>();
        // The links are set while the scene is being built, before the first Step, because the
        // chooser makes its entries from them without a further call.
        panels->musicManager = music;
        panels->songPanelsT = chooser.CreateChild("Entries");
        // The template for one entry: a name and a function that fills each new object. It has to
        // set mainTitle, since the song's title is written to that text.
        panels->songPanelUnlocked = {"Entry", [](engine::GameObject& entry) {
                                         auto& button = entry.AddComponent<ChooseSongButton>();
                                         button.mainTitle = entry.AddComponent<engine::ui::Text>();
                                     }};
        next = &chooser.AddComponent<SetupNextSongButtonTest>();
        next->musicManager = music;
    });
    engine.Step();
    ASSERT_EQ(panels->currentSongButtonsList.size(), 2u);
    EXPECT_EQ(panels->currentSongButtonsList[1]->mainTitle->text, "Harbor Lights");
    panels->UpdateAllSongsPanels();
    // Gives the refresh a step to finish. Entries of the first round left under the parent would
    // make the child count 4, even with the list itself correct.
    engine.Step();
    EXPECT_EQ(panels->currentSongButtonsList.size(), 2u);
    EXPECT_EQ(panels->songPanelsT->transform().childCount(), 2u);

    using Kivomar::Framework::PlayerData;
    // Nothing has been chosen yet, so the saved id counts as 0 and the first click stores 1. The
    // second would give 2, which is past the two songs, and wraps to 0.
    next->OnClick();
    EXPECT_EQ(PlayerData::GetSavedSongId(), 1);
    next->OnClick();
    EXPECT_EQ(PlayerData::GetSavedSongId(), 0);
}

}  // namespace
