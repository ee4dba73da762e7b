/*
 * Pairs the scene names of the shared table with the functions that build those scenes, and hands
 * both to the scene manager. Most entries go through a small local helper. The menu scene
 * registers itself, because it also takes over the content library. Two compile-time checks stop
 * the build if the advertisement scene's name or index drifts from the copies kept elsewhere.
 */
#include "scenes/screens/screen_scenes.h"

#include "core/statemachine/scene_base_state.h"
#include "gameplay/hud/tut_manager.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/scene_names.h"
#include "scenes/screens/continue_screen.h"
#include "scenes/screens/home_screen.h"
#include "scenes/screens/interface_templates.h"
#include "scenes/screens/plain_screens.h"
#include "scenes/screens/result_screen.h"
#include "scenes/screens/settings_screen.h"
#include "scenes/screens/sponsor_screen.h"
#include "scenes/screens/video_screens.h"

#include <string_view>

namespace {

using scene_names::SceneSetting;

// The advertisement scene is found by name by the scene states and by build index by the touch
// hint, in lower layers that cannot read this table.
static_assert(std::string_view(scene_names::kAds.name) ==
              Kivomar::Framework::SceneBaseState::kAdsSceneName);
static_assert(scene_names::kAds.buildIndex == TutManager::kAdsSceneBuildIndex);

// Takes name and build index from one table entry, so a call cannot mix those of two scenes.
void Register(engine::SceneManager& scenes, const SceneSetting& scene,
              engine::SceneManager::Builder builder) {
    scenes.Register(scene.name, scene.buildIndex, std::move(builder));
}

}  // namespace

void RegisterScreenScenes(engine::SceneManager& scenes, engine::Resources& resources,
                          std::shared_ptr<ContentLibrary> library) {
    interface_templates::RegisterInterfaceTemplates(resources);
    // A null library, the default argument, selects the plain home screen. Otherwise the pointer
    // is moved into the menu scene, so `library` must not be read after this branch.
    if (library) {
        menu_scene::RegisterMenuScene(scenes, std::move(library));
    } else {
        Register(scenes, scene_names::kHome, home_screen::BuildHomeScene);
    }
    Register(scenes, scene_names::kResult, result_screen::BuildResultScene);
    Register(scenes, scene_names::kContinue, continue_screen::BuildContinueScene);
    Register(scenes, scene_names::kSettings, settings_screen::BuildSettingsScene);
    Register(scenes, scene_names::kAds, video_screens::BuildAdsScene);
    Register(scenes, scene_names::kPreview, video_screens::BuildPreviewScene);
    Register(scenes, scene_names::kTutorial, plain_screens::BuildTutorialScene);
    Register(scenes, scene_names::kSplash, plain_screens::BuildSplashScene);
    Register(scenes, scene_names::kLoading, plain_screens::BuildLoadingScene);
    Register(scenes, scene_names::kSponsor, sponsor_screen::BuildSponsorScene);
}
