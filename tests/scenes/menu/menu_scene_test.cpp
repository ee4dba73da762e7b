// The menu scene as built from the packaged assets: every painting of the table on its wall,
// the entrances with their paintings, the pieces other parts attach to, the injection bindings.

#include "scenes/menu/menu_scene.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/tween/authored_path.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/gallery_entrance.h"
#include "progression/gallery/gallery_installer.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/show_actual_art.h"
#include "progression/gold/gold_earning_object.h"
#include "progression/gold/gold_manager.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class MenuSceneTest : public ::testing::Test {
  protected:
    MenuSceneTest() {
        CustomUserData::ResetStaticState();
        auto library = LoadContentLibrary(TIDEMARK_SOURCE_ASSETS);
        EXPECT_TRUE(library) << library.error();
        engine.scenes().Register("menu", 50, [&, lib = library.value()](engine::Scene& scene) {
            parts = menu_scene::BuildMenuScene(scene, *lib);
        });
        engine.scenes().LoadSceneAsync("menu");
        engine.RunFrames(3);
    }
    ~MenuSceneTest() override {
        CustomUserData::ResetStaticState();
        Singleton<Gallery>::ResetStaticState();
        Singleton<ShowActualArt>::ResetStaticState();
        Singleton<GoldManager>::ResetStaticState();
        GoldManager::ResetStaticState();
    }

    engine::LogCapture log;
    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
    menu_scene::MenuSceneParts parts;
};

TEST_F(MenuSceneTest, EveryPaintingOfTheTableHangsOnItsWallInTableOrder) {
    ASSERT_EQ(parts.paintings.size(), 18u);
    for (size_t i = 0; i < parts.paintings.size(); ++i) {
        const engine::Vector3 at = parts.paintings[i]->transform().position();
        EXPECT_NEAR(at.z, menu_scene::PaintingZ(i), 0.5f) << i;
        EXPECT_EQ(at.x < 0, i % 2 == 0) << i << ": even rows on the left";
    }
    EXPECT_EQ(parts.paintings[0]->GetPictureName(), "DawnHills");
    EXPECT_EQ(parts.paintings[17]->GetPictureName(), "RoseCanyon");
}

TEST_F(MenuSceneTest, EachEntranceCountsTheSixPaintingsBeforeIt) {
    ASSERT_EQ(parts.entrances.size(), 3u);  // the lobby, then one between each two galleries
    EXPECT_TRUE(parts.entrances[0]->paintingPrefab.empty());
    for (size_t g = 1; g < parts.entrances.size(); ++g) {
        EXPECT_EQ(parts.entrances[g]->paintingPrefab.size(), 6u);
        EXPECT_NEAR(parts.entrances[g]->transform().position().z, menu_scene::EntranceZ(g - 1),
                    1e-4f);
    }
}

TEST_F(MenuSceneTest, TheVisitorsWaypointsHavePathsToTheOtherPlacesOfTheirGallery) {
    ASSERT_NE(parts.humanoidPathManager, nullptr);
    ASSERT_EQ(parts.waypoints.size(), 12u);  // four in each of three galleries
    EXPECT_EQ(parts.humanoidPathManager->childCount(), 12u);
    for (const menu_scene::VisitorWaypoint& waypoint : parts.waypoints) {
        ASSERT_EQ(waypoint.paths.size(), 3u);
        for (const menu_scene::VisitorPath& path : waypoint.paths) {
            const auto* authored = path.path->GetComponent<engine::tween::AuthoredPath>();
            ASSERT_NE(authored, nullptr);
            EXPECT_EQ(authored->waypoints.front(), waypoint.waypoint->transform().position());
            EXPECT_EQ(authored->waypoints.back(),
                      parts.waypoints[path.endWaypoint].waypoint->transform().position());
        }
    }
}

TEST_F(MenuSceneTest, TheInstallerBindsTheSelectorAndAPainting) {
    const auto* installer = engine.FindObjectOfType<GalleryInstaller>();
    ASSERT_NE(installer, nullptr);
    EXPECT_NE(installer->container().Resolve<ShowActualArt>(), nullptr);
    EXPECT_NE(installer->container().Resolve<GalleryPainting>(), nullptr);
}

// Each painting on the walls earns once completed: the later galleries pay more a cycle, and
// only the completed painting pays while the menu is open.
TEST_F(MenuSceneTest, ACompletedPaintingEarnsItsGalleryIncomeWhileTheMenuIsOpen) {
    CustomUserData::AddCompletedArt("DawnHills");
    engine.scenes().LoadSceneAsync("menu");
    engine.RunFrames(3);
    ASSERT_EQ(parts.paintings.size(), 18u);
    std::map<int, int> paintingsPaying;  // income a cycle -> paintings
    for (const GoldEarningObject* earner : engine.FindObjectsOfType<GoldEarningObject>())
        ++paintingsPaying[earner->GetIncomeValue()];
    EXPECT_EQ(paintingsPaying, (std::map<int, int>{{5, 6}, {10, 6}, {15, 6}}));
    const int before = CustomUserData::GetGoldNumber();
    engine.RunFor(11);  // a cycle is 4 to 5 seconds
    EXPECT_EQ(CustomUserData::GetGoldNumber() - before, 10) << "two cycles of DawnHills alone";
}

}  // namespace
