// What a run shows and sounds like as it happens: the sprays on the table and at the paddle
// wear the paint of the drop that raised them, a batted drop stays its size, and the run's
// moments play their effects through the one effect player when the sound setting allows.

#include "core/catalogue/user_data.h"
#include "gameplay/audio/sound_manager.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/path_manager.h"
#include "platform/engine/preferences.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/button.h"
#include "scenes/game/game_scene.h"
#include "scenes/game/game_scene_layout.h"
#include "tests/common/temporary_directory.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using gameplay_test::SmallContent;

// An assets folder holding only the packaged sound effects: the scene reads its look from the
// library's folder, and each clip is named after its file.
void CopyPackagedSounds(const std::filesystem::path& assets) {
    std::filesystem::create_directories(assets / "sfx");
    for (const char* name :
         {"bat", "canvas_splash", "miss_splash", "click", "star_chime", "combo_break"}) {
        const std::string file = std::string(name) + ".wav";
        std::filesystem::copy_file(std::filesystem::path(TIDEMARK_SOURCE_ASSETS) / "sfx" / file,
                                   assets / "sfx" / file);
    }
}

class GameSceneEffectsTest : public gameplay_test::SongRunTest {
  protected:
    GameSceneEffectsTest() {
        CopyPackagedSounds(assets.Path());
        content = SmallContent(assets.Path());
    }
    // As SongRunTest::Prepare, with this test's content.
    void Start(AutoplayMode::Kind bot) {
        auto scene = LoadGameScene(engine, content, &analytics, AutoplayMode{bot}, 5);
        ASSERT_TRUE(scene.ok());
        handles = scene.value();
        auto tracks = std::make_shared<engine::analysis::AnalysisTracks>();
        // Notes after the audio has started, so a whole run earns its stars.
        for (float t : gameplay_test::EvenNotes(6, 3.0f))
            tracks->onsets.push_back({t, 1});
        GlobalInfos::playerSongRhythmData = tracks;
        GlobalInfos::playerSongClip = gameplay_test::Silence(10);
        GlobalInfos::PlayerLocalSong = true;
        handles.controller->PlayingOwnSong();
        engine.Step();
    }

    // Steps the run to its end, noting every effect the player was given.
    std::set<std::string> PlayToTheEnd() {
        std::set<std::string> heard;
        RunReferee referee(handles, {});
        while (!referee.Tick(engine.time().unscaledTime) && engine.time().unscaledTime < 120) {
            engine.Step();
            Note(heard);
        }
        return heard;
    }

    void Note(std::set<std::string>& heard) {
        const SoundManager* player = SoundManager::getInstance(engine);
        if (player && player->m_audioSource && player->m_audioSource->clip())
            heard.insert(player->m_audioSource->clip()->name);
    }

    engine::TemporaryDirectory assets;
    std::shared_ptr<ContentLibrary> content;
};

TEST_F(GameSceneEffectsTest, SpraysOnTheTableAndAtThePaddleWearTheDropsPaint) {
    Start(AutoplayMode::Kind::Miss);
    auto* paths = engine.FindObjectOfType<PathManager>();
    ASSERT_NE(paths, nullptr);
    // The sprayer answers first (it subscribed when it woke); its spray is the newest one.
    std::vector<engine::Color> sprays;
    auto newestSpray = [&](const char* name) {
        engine::ParticleSystem* newest = nullptr;
        for (auto* system : engine.FindObjectsOfType<engine::ParticleSystem>(true)) {
            if (system->gameObject().name() == name) newest = system;
        }
        if (newest != nullptr) sprays.push_back(newest->startColor);
    };
    paths->hitTable.Subscribe([&](float) { newestSpray("TableSplash"); });
    paths->hitPaddle.Subscribe([&](float) { newestSpray("PaddleSplash"); });
    PlayToTheEnd();
    ASSERT_GE(sprays.size(), 2u);
    // The painting is one flat colour, so every drop wears it.
    const engine::Color paint = handles.canvas->GetColorFromPixel({0, 0});
    for (const engine::Color& spray : sprays) {
        EXPECT_NEAR(spray.r, paint.r, 1e-5f);
        EXPECT_NEAR(spray.g, paint.g, 1e-5f);
        EXPECT_NEAR(spray.b, paint.b, 1e-5f);
    }
}

TEST_F(GameSceneEffectsTest, ABattedDropStretchesAlongItsFlightButKeepsItsWidth) {
    Start(AutoplayMode::Kind::Perfect);
    auto* paths = engine.FindObjectOfType<PathManager>();
    ASSERT_NE(paths, nullptr);
    std::vector<engine::Vector3> sizes;  // of the visible body, once batted
    paths->dropBatted.Subscribe([&](PaintDrop& drop) {
        sizes.push_back(drop.paintDropViewManager->objRenderer->transform().lossyScale());
    });
    PlayToTheEnd();
    ASSERT_FALSE(sizes.empty());
    for (const engine::Vector3& size : sizes) {
        EXPECT_NEAR(size.x, layout::kDropBodyDiameter, 1e-4f);
        EXPECT_NEAR(size.y, layout::kDropBodyDiameter, 1e-4f);
        EXPECT_NEAR(size.z, 2 * layout::kDropBodyDiameter, 1e-4f);
    }
}

struct SoundCase {
    const char* name;
    AutoplayMode::Kind bot;
    bool soundOn;
    std::set<std::string> heard;  // among them
    std::set<std::string> unheard;
};

class GameSceneSoundTest : public GameSceneEffectsTest,
                           public ::testing::WithParamInterface<SoundCase> {};

TEST_P(GameSceneSoundTest, ARunPlaysItsEffectsWhenTheSoundSettingAllows) {
    // The player record's switch as the settings screen stores it.
    engine::Preferences::SetInt(Kivomar::Framework::UserData::KEY_SOUND_ON, GetParam().soundOn);
    Start(GetParam().bot);
    const std::set<std::string> heard = PlayToTheEnd();
    for (const std::string& effect : GetParam().heard)
        EXPECT_TRUE(heard.contains(effect)) << effect;
    for (const std::string& effect : GetParam().unheard)
        EXPECT_FALSE(heard.contains(effect)) << effect;
}

// A perfect run misses nothing, not even the drop sent far outside the lanes at scene start.
INSTANTIATE_TEST_SUITE_P(
    Runs, GameSceneSoundTest,
    ::testing::Values(
        SoundCase{"Perfect",
                  AutoplayMode::Kind::Perfect,
                  true,
                  {"bat", "canvas_splash", "star_chime"},
                  {"miss_splash", "combo_break"}},
        // Never two bats in a row: no combo to break.
        SoundCase{"Missing", AutoplayMode::Kind::Miss, true, {"miss_splash"}, {"combo_break"}},
        SoundCase{"SoundOff",
                  AutoplayMode::Kind::Perfect,
                  false,
                  {},
                  {"bat", "canvas_splash", "miss_splash", "star_chime"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameSceneEffectsTest, ButtonsOfTheSceneTick) {
    Start(AutoplayMode::Kind::Perfect);
    engine.RunFrames(2);
    auto buttons = engine.FindObjectsOfType<engine::ui::Button>(true);
    ASSERT_FALSE(buttons.empty());
    buttons.front()->onClick.Invoke();
    std::set<std::string> heard;
    Note(heard);
    EXPECT_EQ(heard, (std::set<std::string>{"click"}));
}

}  // namespace
