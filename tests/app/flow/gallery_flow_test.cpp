// Flows through the gallery on the packaged assets: the player drags along the corridor, taps
// paintings and the arrows, as the flow driver does it.

#include "app/flow/flow_driver.h"
#include "app/flow/flow_steps.h"
#include "app/game/game_start.h"
#include "core/store/custom_user_data.h"
#include "framework/ui/home_ui.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/show_actual_art.h"
#include "progression/menu_camera/menu_camera_controller.h"
#include "scenes/menu/menu_scene.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace {

// Plays scripted gallery flows against a real engine in this process and checks where the camera
// ends up and what is on screen. A test may first change the stored progress, then calls Run with
// a comma-separated list of steps; Run starts the game, steps the engine until the driver is done,
// and leaves the engine alive so that CameraZ, MenuShown and the object searches can read the
// final state. The static state of the store and the camera controller outlives a fixture, so it
// is cleared on both sides of each test.
class GalleryFlowTest : public ::testing::Test {
  protected:
    GalleryFlowTest() {
        CustomUserData::ResetStaticState();
        MenuCameraController::ResetStaticState();
        engine::Preferences::SetInt("TutComplete", 1);
    }
    ~GalleryFlowTest() override {
        CustomUserData::ResetStaticState();
        MenuCameraController::ResetStaticState();
    }

    // Runs the steps from the start-up; false when the flow failed (the message is logged).
    bool Run(const std::string& steps) {
        // Static, so the assets are loaded once and shared by the tests of this process.
        static const auto library = LoadContentLibrary(TIDEMARK_SOURCE_ASSETS);
        EXPECT_TRUE(library) << library.error();
        engine.screen().width = 1280;
        engine.screen().height = 720;
        StartGame(engine, library.value(), {});
        GameFlow flow = WatchGame(engine);
        flow.driver.RunSteps(ParseFlowSteps(steps).value());
        // At most 7200 frames. A flow still unfinished then makes Run return false with no driver
        // message, since only a failure has one.
        for (int frame = 0; frame < 60 * 120 && !flow.driver.done(); ++frame)
            engine.Step();
        if (flow.driver.failure()) ADD_FAILURE() << flow.driver.failure()->message;
        return flow.driver.done() && !flow.driver.failure();
    }
    float CameraZ() const { return engine::Camera::main(engine)->transform().position().z; }
    // A HomeUI that exists but is inactive, itself or through a parent, counts as hidden, and so
    // does none at all.
    bool MenuShown() const {
        const HomeUI* home = engine.FindObjectOfType<HomeUI>(true);
        return home != nullptr && home->gameObject().activeInHierarchy();
    }

    // The order matters: the engine is destroyed first, while the scoped preferences and the log
    // capture still exist.
    engine::LogCapture log;
    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
};

TEST_F(GalleryFlowTest, ADragDownWalksForwardAndGlidesOn) {
    ASSERT_TRUE(Run("expect:StateHome,drag:-240"));
    EXPECT_FALSE(MenuShown()) << "past the tutorial the gallery starts without the menu";
    EXPECT_GT(CameraZ(), menu_scene::kCameraStartZ + 10);
}

TEST_F(GalleryFlowTest, AClosedEntranceStopsTheCameraWhateverTheDrag) {
    ASSERT_TRUE(Run("drag:-600,drag:-600,drag:-600,drag:-600,drag:-600,drag:-600"));
    // The six drags add up to 3600, yet the camera must rest between 8 and 1 units before the
    // entrance.
    EXPECT_LT(CameraZ(), menu_scene::EntranceZ(0) - 1);
    EXPECT_GT(CameraZ(), menu_scene::EntranceZ(0) - 8);
}

TEST_F(GalleryFlowTest, ATapOnAnUnlockedPaintingOpensTheMenuWithItSelected) {
    ASSERT_TRUE(Run("tap:DawnHills"));
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(engine.FindObjectOfType<ShowActualArt>()->actualNumber, 0);
}

TEST_F(GalleryFlowTest, TheGalleryButtonReturnsToTheWalk) {
    ASSERT_TRUE(Run("tap:DawnHills,tap:gallery,drag:-240"));
    EXPECT_FALSE(MenuShown());
    EXPECT_GT(CameraZ(), menu_scene::kCameraStartZ + 10) << "the camera walks again";
}

TEST_F(GalleryFlowTest, ATapOnALockedPaintingShowsItsHint) {
    ASSERT_TRUE(Run("tap:HarborGlow,wait:1"));
    EXPECT_FALSE(MenuShown());
    for (GalleryPainting* painting : engine.FindObjectsOfType<GalleryPainting>()) {
        if (painting->GetPictureName() != "HarborGlow") continue;
        EXPECT_TRUE(painting->hintAnimation->gameObject().activeSelf());
        EXPECT_EQ(painting->conditionToShow->text, "Share 1 finished painting");
    }
}

TEST_F(GalleryFlowTest, TheArrowsJumpBetweenOpenEntrancesOnly) {
    ASSERT_TRUE(Run("wait:1.5,tap:ArrowUp,wait:2"));
    EXPECT_NEAR(CameraZ(), menu_scene::kCameraStartZ, 0.5f) << "the first entrance is closed";
}

TEST_F(GalleryFlowTest, WithSixStarsTheFirstEntranceOpensAndTheArrowsJumpThereAndBack) {
    // The stars are added before Run starts the game, after the constructor's reset.
    CustomUserData::AddStarsNumber(6);
    ASSERT_TRUE(Run("wait:1.5,tap:ArrowUp,wait:2"));
    EXPECT_NEAR(CameraZ(), menu_scene::EntranceZ(0) - 8, 0.05f);
}

TEST_F(GalleryFlowTest, AfterAJumpTheBackArrowReturnsToTheLobby) {
    CustomUserData::AddStarsNumber(6);
    // Each jump gets a wait of 2 before the next step or the check, which allows only 0.05 units
    // of error.
    ASSERT_TRUE(Run("wait:1.5,tap:ArrowUp,wait:2,tap:ArrowDown,wait:2"));
    EXPECT_NEAR(CameraZ(), menu_scene::kCameraStartZ, 0.05f);
}

}  // namespace
