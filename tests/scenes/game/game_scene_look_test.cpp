// The game scene's UI images carry sprites (a plain image is a flat square), the miss overlays
// are reachable from the volumes that show them, and the result panel stretches with the screen.

#include "gameplay/canvas/splash_manager.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/hud/tut_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/game/game_scene.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

namespace {

// Loads the registered game scene into a new engine for each test and inspects what was built,
// without starting a run. The constructor clears the run's static state before registering and
// loading the scene, and the destructor clears it again so nothing leaks into the next test. The
// tests look objects up by type or by path and check their images, the links between them and the
// panel's anchors.
class GameSceneLookTest : public ::testing::Test {
  protected:
    GameSceneLookTest() {
        ResetRunStaticState();
        RegisterGameScene(engine.scenes(), gameplay_test::SmallContent());
        engine.scenes().LoadSceneAsync(kGameSceneName);
        // The load is asynchronous, so frames have to pass before a test can find the scene's
        // objects.
        engine.RunFrames(3);
    }
    ~GameSceneLookTest() override { ResetRunStaticState(); }

    // A null object or one without an Image counts as having no sprite, so the caller gets a
    // failed expectation instead of a crash.
    static bool HasSprite(const engine::GameObject* object) {
        if (object == nullptr) return false;
        const auto* image = object->GetComponent<engine::ui::Image>();
        return image != nullptr && image->sprite != nullptr;
    }

    // The preferences and the log capture are declared before the engine, so they are built first,
    // destroyed last and cover its whole life.
    engine::ScopedTestPreferences preferences;
    engine::LogCapture log;  // keeps the scene's start-up lines out of the test output
    engine::Engine engine;
};

TEST_F(GameSceneLookTest, MissOverlaysAreSplashShapes) {
    auto* splashes = engine.FindObjectOfType<SplashManager>(true);
    ASSERT_NE(splashes, nullptr);
    for (const auto& overlay : {splashes->splashLeft, splashes->splashRight, splashes->splashCenter,
                                splashes->splashInReviveScen}) {
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(HasSprite(overlay.get())) << overlay->name();
    }
}

TEST_F(GameSceneLookTest, SideVolumesShowTheMissOverlays) {
    auto* splashes = engine.FindObjectOfType<SplashManager>(true);
    auto* left = engine.FindObjectOfType<SplashLeft>(true);
    auto* right = engine.FindObjectOfType<SplashRight>(true);
    ASSERT_TRUE(splashes && left && right);
    // The handle has to name the very manager found above; being set is not enough.
    EXPECT_EQ(left->left.get(), splashes);
    EXPECT_EQ(right->right.get(), splashes);
}

TEST_F(GameSceneLookTest, StarsAndTouchHintHandAreDrawnShapes) {
    auto* ending = engine.FindObjectOfType<EndingAnimationCanvasController>(true);
    ASSERT_NE(ending, nullptr);
    for (const auto& star : ending->activeStars)
        EXPECT_TRUE(HasSprite(star.get()));
    auto* tut = engine.FindObjectOfType<TutManager>(true);
    ASSERT_NE(tut, nullptr);
    ASSERT_TRUE(tut->tutCanvas);
    const engine::Transform* finger = tut->tutCanvas->transform().Find("Gesture/Finger");
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(HasSprite(&finger->gameObject()));
}

TEST_F(GameSceneLookTest, ResultPanelStretchesWithTheScreen) {
    auto* ending = engine.FindObjectOfType<EndingAnimationCanvasController>(true);
    ASSERT_NE(ending, nullptr);
    const engine::Transform* panel = ending->transform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    const auto* rect = panel->gameObject().GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Anchors that differ on an axis tie opposite edges to different fractions of the parent, so
    // the size follows the parent's. Equal anchors would fix it.
    EXPECT_LT(rect->anchorMin().x, rect->anchorMax().x);
    EXPECT_LT(rect->anchorMin().y, rect->anchorMax().y);
}

}  // namespace
