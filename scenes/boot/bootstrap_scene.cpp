#include "scenes/boot/bootstrap_scene.h"

#include "core/catalogue/download_service.h"
#include "core/catalogue/song_repository.h"
#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "core/registry/configuration_service.h"
#include "core/registry/do_on_main_thread.h"
#include "core/registry/google_service_checker.h"
#include "core/registry/platform_id.h"
#include "core/registry/service_registration.h"
#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_ads.h"
#include "framework/states/state_home.h"
#include "framework/states/state_init.h"
#include "framework/states/state_loading.h"
#include "framework/states/state_play.h"
#include "framework/states/state_preview.h"
#include "framework/states/state_result.h"
#include "framework/states/state_revive.h"
#include "framework/states/state_setting.h"
#include "framework/states/state_splash.h"
#include "framework/states/state_tutorial.h"
#include "framework/ui/skin_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/ad_network.h"
#include "scenes/scene_names.h"
#include "scenes/screens/banner_strip_screen.h"
#include "scenes/screens/interface_templates.h"
#include "services/ads/iron_source_interstitial.h"
#include "services/ads/iron_source_rewarded_video.h"
#include "services/ads/iron_source_service.h"
#include "services/ads/ironsource_banner.h"
#include "services/analytics/engagement_analytic_service.h"
#include "services/analytics/firebase_analytics_service.h"
#include "services/attribution/appsflyer_services.h"
#include "services/messaging/firebase_messaging_service.h"
#include "services/remote_config/firebase_remote_config_service.h"

#include <vector>

namespace {

using namespace Kivomar::Framework;
using namespace Kivomar::HarborSDK;

// Every registered service in the registration table's declaration order. Creation sorts
// them by Order: the main-thread queue first, the user data last. Only the desktop's
// attribution variant is made here (platform_id.h).
std::vector<ServiceRegistration> Services() {
    ServiceRegistration skins = RegisterService<SkinManager>({}, true);
    skins.addComponent = [](engine::GameObject& o) -> engine::Component& {
        auto& manager = o.AddComponent<SkinManager>();
        interface_templates::DeclareInterfaceTemplates(manager);
        return manager;
    };
    return {
        RegisterService<UserData>({.Order = 1}),
        RegisterService<IronsourceBanner>({.IsMonobehavior = true}),
        RegisterService<IronSourceInterstitial>({.IsMonobehavior = true}),
        RegisterService<IronSourceRewardedVideo>({.IsMonobehavior = true}),
        RegisterService<IronSourceService>({.IsMonobehavior = true}, true),
        RegisterService<FirebaseAnalyticsService>({.IsMonobehavior = true}, true),
        RegisterService<FirebaseMessagingService>({.IsMonobehavior = true}, true),
        RegisterService<FirebaseRemoteConfigService>({.IsMonobehavior = true}, true),
        RegisterService<GoogleServiceChecker>({.IsMonobehavior = true}, true),
        RegisterService<DoOnMainThread>({.Order = -10000, .IsMonobehavior = true}),
        RegisterService<ConfigurationService>(),
        RegisterService<AppsflyerAndroidService>(
            {.IsMonobehavior = true, .TargetPlatform = Platform::kAndroid}, true),
        RegisterService<AppsflyerWindowsService>(
            {.IsMonobehavior = true, .TargetPlatform = Platform::kWindowsEditor}, true),
        RegisterService<AppsflyerMacService>(
            {.IsMonobehavior = true, .TargetPlatform = Platform::kMacOSEditor}, true),
        RegisterService<AppsflyerIosService>(
            {.IsMonobehavior = true, .TargetPlatform = Platform::kIPhone}, true),
        RegisterService<DownloadService>({.IsMonobehavior = true}),
        std::move(skins),
        SceneService<CStateMachine>(true),
        RegisterService<EngagementAnalyticService>(),
    };
}

template <class State>
State& AddState(engine::GameObject& machine, const char* sceneName,
                engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
    auto& state = machine.CreateChild(ShortTypeName<State>()).template AddComponent<State>();
    state.m_sceneName = sceneName;
    state.m_LoadSceneMode = mode;
    return state;
}

template <class State>
State& AddState(engine::GameObject& machine, const scene_names::SceneSetting& scene) {
    return AddState<State>(machine, scene.name, scene.mode);
}

// Every state of the flow, each class once. The preview state follows the ads state, whose
// subclass it is, so that a push of the ads state finds the ads state itself.
void AddStates(engine::GameObject& machine, const BootstrapSettings& settings) {
    // The start-up shows the splash over the bootstrap while the catalogue is fetched and the
    // home screen waits; the home's single load replaces both.
    auto& init = AddState<CustomStateInit>(machine, scene_names::kSplash.name,
                                           engine::LoadSceneMode::Additive);
    init.startSong = settings.startSong;
    init.m_SplashSeconds = settings.splashSeconds;
    // The song lists carry the banner; the run, its continue offer and the videos stay clear.
    // The gallery's and the studio's builds take long enough to be seen: the loading scene
    // stands on screen while they run.
    auto& home = AddState<StateHome>(machine, scene_names::kHome);
    home.m_IsShowBannerAds = true;
    home.m_LoadingSceneName = scene_names::kLoading.name;
    AddState<StateResult>(machine, scene_names::kResult).m_IsShowBannerAds = true;
    // The result screen drives the game scene's ending: the scene stays until a single load.
    auto& play = AddState<StatePlay>(machine, scene_names::kGame);
    play.m_UnloadSceneOnExit = false;
    play.m_LoadingSceneName = scene_names::kLoading.name;
    AddState<StateRevive>(machine, scene_names::kContinue);
    AddState<StateAds>(machine, scene_names::kAds);
    AddState<StatePreview>(machine, scene_names::kPreview);
    AddState<StateSetting>(machine, scene_names::kSettings);
    AddState<StateTutorial>(machine, scene_names::kTutorial);
    AddState<StateSplash>(machine, scene_names::kSplash);
    AddState<StateLoading>(machine, scene_names::kLoading);
}

}  // namespace

void BuildBootstrapScene(engine::Scene& scene, const BootstrapSettings& settings) {
    engine::GameObject& root = scene.CreateGameObject("Bootstrap");
    auto& registry = root.AddComponent<Bootstrap>();
    registry.registeredServices = Services();
    engine::sdk::AdNetwork::SetOutcome(settings.videoAds);
    engine::sdk::AdNetwork::SetOverlayScene(scene_names::kSponsor.name);
    banner_strip_screen::AddBannerStrip(root);
    registry.runningPlatform = Platform::kRunning;

    auto& catalogue = root.CreateChild("SongRepository").AddComponent<SongRepository>();
    catalogue.songListJson = settings.catalogueJson;
    catalogue.songListSource = settings.catalogueSource;

    engine::GameObject& machineObject = root.CreateChild("StateMachine");
    auto& machine = machineObject.AddComponent<CStateMachine>();
    machine.SetStartupState<StateInit>();
    machine.SetHomeState<StateHome>();
    AddStates(machineObject, settings);
}

void RegisterBootstrapScene(engine::SceneManager& scenes, BootstrapSettings settings) {
    scenes.Register(scene_names::kBootstrap.name, scene_names::kBootstrap.buildIndex,
                    [settings = std::move(settings)](engine::Scene& scene) {
                        BuildBootstrapScene(scene, settings);
                    });
}
