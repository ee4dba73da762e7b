// The menu scene as built from the packaged assets: every painting of the table on its wall,
// the entrances with their paintings, the pieces other parts attach to, the injection bindings.

#include "scenes/menu/menu_scene.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/tween/authored_path.h"
#include "progression/gallery/art_gallery_overview.h"
#include "progression/gallery/art_gallery_painting.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/gallery_entrance.h"
#include "progression/gallery/gallery_installer.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/show_actual_art.h"
#include "progression/gallery/world_image.h"
#include "progression/gold/gold_earning_object.h"
#include "progression/gold/gold_manager.h"
#include "progression/menu_camera/menu_camera_controller.h"
#include "progression/visitors/dancing_humanoid.h"
#include "scenes/skins/skin_table.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>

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

// Destinations are drawn from every gallery, so every place has a path to every other; one to
// another gallery passes through each entrance between, inside its opening.
TEST_F(MenuSceneTest, TheVisitorsWaypointsHavePathsToEveryOtherPlace) {
    ASSERT_NE(parts.humanoidPathManager, nullptr);
    ASSERT_EQ(parts.waypoints.size(), 12u);  // four in each of three galleries
    EXPECT_EQ(parts.humanoidPathManager->childCount(), 12u);
    for (size_t i = 0; i < parts.waypoints.size(); ++i) {
        const menu_scene::VisitorWaypoint& waypoint = parts.waypoints[i];
        ASSERT_EQ(waypoint.paths.size(), 11u);
        for (const menu_scene::VisitorPath& path : waypoint.paths) {
            const auto* authored = path.path->GetComponent<engine::tween::AuthoredPath>();
            ASSERT_NE(authored, nullptr);
            EXPECT_EQ(authored->waypoints.front(), waypoint.waypoint->transform().position());
            EXPECT_EQ(authored->waypoints.back(),
                      parts.waypoints[path.endWaypoint].waypoint->transform().position());
            EXPECT_GT(authored->duration, 0);
            const size_t fromGallery = i / 4, toGallery = path.endWaypoint / 4;
            const size_t doors =
                fromGallery > toGallery ? fromGallery - toGallery : toGallery - fromGallery;
            if (doors == 0) continue;
            ASSERT_EQ(authored->waypoints.size(), doors + 2) << path.path->name();
            for (size_t k = 1; k <= doors; ++k) {
                const engine::Vector3 door = authored->waypoints[k];
                EXPECT_LT(std::abs(door.x), 1.6f) << "inside the arch: " << path.path->name();
                const size_t entrance = std::min(fromGallery, toGallery) +
                                        (fromGallery < toGallery ? k - 1 : doors - k);
                EXPECT_FLOAT_EQ(door.z, menu_scene::EntranceZ(entrance)) << path.path->name();
            }
        }
    }
}

TEST_F(MenuSceneTest, ADancingGroupStandsInTheLobbyOffTheCamerasLine) {
    const std::vector<DancingHumanoid*> dancers = engine.FindObjectsOfType<DancingHumanoid>();
    ASSERT_EQ(dancers.size(), 4u);
    for (const DancingHumanoid* dancer : dancers) {
        const engine::Vector3 at = dancer->transform().position();
        EXPECT_LT(at.z, menu_scene::EntranceZ(0)) << "in the first gallery";
        EXPECT_GT(std::abs(at.x), 0.8f) << "clear of the camera walking the middle";
        EXPECT_LT(std::abs(at.x), menu_scene::kWallX - 0.4f) << "clear of the wall";
    }
}

// The first painting and the first locked one carry a hint until their first tap; the list of
// dismissed hints keeps it gone at the next visit while the other stays.
TEST_F(MenuSceneTest, AHintStaysUntilTheFirstTapOnItsPainting) {
    ASSERT_GE(parts.paintings.size(), 3u);
    const auto hintOf = [this](size_t i) { return parts.paintings[i]->tutorialIfAble.get(); };
    ASSERT_NE(hintOf(0), nullptr);
    ASSERT_NE(hintOf(2), nullptr);
    EXPECT_TRUE(hintOf(0)->activeSelf());
    EXPECT_TRUE(hintOf(2)->activeSelf());
    MenuCameraController::canShowMenu = true;  // a short press
    parts.paintings[0]->SelectImage();
    EXPECT_FALSE(hintOf(0)->activeSelf());
    EXPECT_EQ(engine::Preferences::GetString("CheckTutorialsCompleted"), ",TutorialTapToPlay");

    engine.scenes().LoadSceneAsync("menu");
    engine.RunFrames(3);
    EXPECT_FALSE(hintOf(0)->activeSelf()) << "remembered across visits";
    EXPECT_TRUE(hintOf(2)->activeSelf());
    MenuCameraController::ResetStaticState();
}

// The overview opens over the corridor with every painting as it stands, and a tap on one
// walks the corridor to it, as far as the first closed entrance.
TEST_F(MenuSceneTest, TheOverviewShowsThePaintingsAndATapWalksToOne) {
    CustomUserData::AddCompletedArt("DawnHills");
    engine.RunFor(1.5);  // the entrances have counted their paintings
    auto* overview = engine.FindObjectOfType<ArtGalleryOverview>();
    ASSERT_NE(overview, nullptr);
    EXPECT_FALSE(overview->isOpen());
    overview->Open();
    engine.RunFrames(2);
    EXPECT_EQ(engine::Camera::main(engine), overview->stripCamera.get());
    for (const auto& hidden : overview->hiddenWhileOpen)
        EXPECT_FALSE(hidden->activeSelf());

    const auto slotOf = [&](int id) -> const ArtGalleryOverview::Slot& {
        for (const auto& slot : overview->slots)
            if (slot.place->idInStructure == id) return slot;
        throw std::runtime_error("no slot shows " + std::to_string(id));
    };
    EXPECT_EQ(slotOf(1).picture->material, nullptr) << "finished: in colour";
    EXPECT_EQ(slotOf(1).picture->sprite, parts.paintings[0]->picture);
    EXPECT_EQ(slotOf(3).picture->material, overview->locked);
    EXPECT_NE(parts.paintings[2]->conditionInfo, "");
    EXPECT_NE(slotOf(3).caption->text.find(parts.paintings[2]->conditionInfo), std::string::npos)
        << slotOf(3).caption->text;

    const engine::Vector3 second =
        overview->stripCamera->WorldToScreenPoint(slotOf(2).picture->transform().position());
    overview->Tap({second.x, second.y});
    EXPECT_FALSE(overview->isOpen());
    engine.RunFor(2);
    EXPECT_NE(engine::Camera::main(engine), overview->stripCamera.get());
    for (const auto& hidden : overview->hiddenWhileOpen)
        EXPECT_TRUE(hidden->activeSelf());
    const float cameraZ = engine::Camera::main(engine)->transform().position().z;
    EXPECT_NEAR(cameraZ,
                parts.paintings[1]->transform().position().z - ArtGalleryOverview::kViewDistance,
                0.05f);

    overview->WalkTo(8);  // the second gallery, behind its closed entrance
    engine.RunFor(2);
    EXPECT_NEAR(engine::Camera::main(engine)->transform().position().z,
                menu_scene::EntranceZ(0) - 8, 0.05f);
}

TEST_F(MenuSceneTest, TheInstallerBindsTheSelectorAndAPainting) {
    const auto* installer = engine.FindObjectOfType<GalleryInstaller>();
    ASSERT_NE(installer, nullptr);
    EXPECT_NE(installer->container().Resolve<ShowActualArt>(), nullptr);
    EXPECT_NE(installer->container().Resolve<GalleryPainting>(), nullptr);
}

// Each painting on the walls earns once completed, the later galleries more often; a song stays
// the way to earn: the whole collection idling pays under a sixth of a finished song with the
// starting paddle a minute.
TEST_F(MenuSceneTest, TheCompletedCollectionPaysAFractionOfASongWhileTheMenuIsOpen) {
    CustomUserData::AddCompletedArt("DawnHills");
    engine.scenes().LoadSceneAsync("menu");
    engine.RunFrames(3);
    ASSERT_EQ(parts.paintings.size(), 18u);
    std::map<int, int> paintingsByPeriod;  // seconds a cycle -> paintings
    double perMinute = 0;
    std::vector<std::string> paying;
    for (const GoldEarningObject* earner : engine.FindObjectsOfType<GoldEarningObject>()) {
        ++paintingsByPeriod[static_cast<int>(earner->GetGoldRateGeneration())];
        perMinute += 60.0 * earner->GetIncomeValue() / earner->GetGoldRateGeneration();
        if (earner->CheckIfCanGatherGold()) paying.push_back(earner->gameObject().name());
    }
    EXPECT_EQ(paintingsByPeriod, (std::map<int, int>{{540, 6}, {720, 6}, {900, 6}}));
    EXPECT_LT(perMinute, StartingSkin().income / 6.0) << "every painting completed";
    EXPECT_EQ(paying, std::vector<std::string>{"DawnHills"}) << "only the completed one pays";
}

}  // namespace
