// The start-up as a player sees it: the splash with the last song's title while the catalogue
// is fetched, then the gallery once the splash's time is up, or at once on a press.

#include "app/game/game_start.h"
#include "core/statemachine/cstate_machine.h"
#include "core/store/custom_user_data.h"
#include "ownsongs/menumusic/title_update.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/text.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace {

// Starts the game in the constructor, so a test begins at time zero and moves the clock on with
// RunFor. The log capture and the preferences are declared before the engine, so they exist before
// it and outlive it.
class StartUpSplashTest : public ::testing::Test {
  protected:
    StartUpSplashTest() {
        // Static user data survives from one test to the next in the same process, so it is
        // cleared here and again in the destructor.
        CustomUserData::ResetStaticState();
        engine::Preferences::SetInt("TutComplete", 1);
        // Loaded once for the process and shared by the tests of this fixture.
        static const auto library = LoadContentLibrary(TIDEMARK_SOURCE_ASSETS);
        EXPECT_TRUE(library) << library.error();
        BootstrapSettings settings;
        settings.splashSeconds = 6;
        StartGame(engine, library.value(), settings);
    }
    ~StartUpSplashTest() override { CustomUserData::ResetStaticState(); }

    bool Loaded(const char* scene) { return engine.scenes().GetSceneByName(scene) != nullptr; }

    engine::LogCapture log;
    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
};

TEST_F(StartUpSplashTest, TheSplashShowsTheLastSongThenTheGalleryFollows) {
    engine::Preferences::SetString("LastSong", "Harbor Lights");
    engine.RunFor(1);
    EXPECT_TRUE(Loaded("splash"));
    EXPECT_FALSE(Loaded("home"));
    // The true includes inactive objects. At 1 s the title is still inactive, and a search of
    // active objects would miss it.
    const TitleUpdate* title = engine.FindObjectOfType<TitleUpdate>(true);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->gameObject().activeInHierarchy()) << "the last song comes up at 2 s";
    engine.RunFor(1.5);
    ASSERT_TRUE(title->gameObject().activeInHierarchy());
    EXPECT_EQ(title->GetComponent<engine::ui::Text>()->text, "Harbor Lights");
    engine.RunFor(3);
    EXPECT_FALSE(Loaded("home")) << "5.5 s in, the splash still stands";
    // This reaches 7 s, past the 6 s set for the splash.
    engine.RunFor(1.5);
    EXPECT_TRUE(Loaded("home"));
    EXPECT_FALSE(Loaded("splash"));
}

TEST_F(StartUpSplashTest, APressCutsTheSplashShort) {
    engine.RunFor(1);
    engine.input().Push({engine::InputEvent::Type::PointerDown, 0, {640, 360}});
    // A frame runs between press and release, so the two reach the game in separate frames.
    engine.RunFrames(1);
    engine.input().Push({engine::InputEvent::Type::PointerUp, 0, {640, 360}});
    // About 1.5 s have passed, far short of the splash's 6 s, so the press must be what brought
    // the gallery up.
    engine.RunFor(0.5);
    EXPECT_TRUE(Loaded("home"));
    EXPECT_FALSE(Loaded("splash"));
}

}  // namespace
