#include "core/statemachine/scene_base_state.h"

#include "core/registry/banner_ads.h"
#include "core/registry/bootstrap.h"
#include "core/registry/development.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <string>

namespace Kivomar::Framework {

void SceneBaseState::Enter(IntentPtr i) {
    HarborSDK::Development::Log("Enter " + name());
    StartCoroutine(ResetLoadedAdScenesCountLater());
    CState::Enter(std::move(i));
    ++entries_;
    if (!m_LoadingSceneName.empty() && m_LoadSceneMode == engine::LoadSceneMode::Single &&
        !m_sceneName.empty()) {
        engine().scenes().LoadSceneAsync(m_LoadingSceneName, engine::LoadSceneMode::Single);
        StartCoroutine(RequestSceneAfterLoading(entries_));
    } else {
        RequestScene();
    }
    Subscribe();
    if (m_IsShowBannerAds) RequestBanner();
}

void SceneBaseState::RequestScene() {
    if (m_sceneName.empty()) return;
    engine::Log("LOADING SCENE: " + std::to_string(loadedAdScenesCount_TM));
    if (m_sceneName == kAdsSceneName) {
        // Entries of the same moment share one load. An entry that finds the scene gone (or
        // going) loads it whatever the count says: it would wait for its scene for ever.
        if (loadedAdScenesCount_TM <= 0 || !engine().scenes().WillBeLoaded(m_sceneName))
            engine().scenes().LoadSceneAsync(m_sceneName, m_LoadSceneMode);
        ++loadedAdScenesCount_TM;
    } else {
        engine().scenes().LoadSceneAsync(m_sceneName, m_LoadSceneMode);
    }
}

engine::Routine SceneBaseState::RequestSceneAfterLoading(std::uint64_t entry) {
    // The frame after the loading scene's load has been drawn: the build of the state's own
    // scene then freezes the window on it.
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    if (entry == entries_ && enabled()) RequestScene();
}

engine::Routine SceneBaseState::ResetLoadedAdScenesCountLater() {
    // Real time: the advertisement state is entered while the game is frozen, too.
    co_await engine::WaitForSecondsRealtime{kAdScenesCountResetDelay};
    ResetLoadedAdScenesCount();
}

void SceneBaseState::RequestBanner() {
    if (auto* banner = HarborSDK::Bootstrap::GetService<HarborSDK::IBannerAds>()) {
        banner->LoadBanner(HarborSDK::BannerPosition::BOTTOM);
    } else {
        engine::LogWarning("Service IBannerAds is not found.");
    }
}

void SceneBaseState::Subscribe() {
    Unsubscribe();
    engine::SceneManager& scenes = engine().scenes();
    loadedSubscription_ = scenes.sceneLoaded.Subscribe(
        *this,
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { _OnSceneLoaded(scene, mode); });
    unloadedSubscription_ = scenes.sceneUnloaded.Subscribe(*this, [this](const std::string& name) {
        if (name == m_sceneName) m_scene = nullptr;
    });
}

void SceneBaseState::Unsubscribe() {
    if (loadedSubscription_ == 0) return;
    engine().scenes().sceneLoaded.Unsubscribe(loadedSubscription_);
    engine().scenes().sceneUnloaded.Unsubscribe(unloadedSubscription_);
    loadedSubscription_ = 0;
    unloadedSubscription_ = 0;
}

void SceneBaseState::_OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    if (scene.name() != m_sceneName) return;
    m_scene = &scene;
    OnSceneLoaded(scene, mode);
}

void SceneBaseState::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
    if (m_scene != nullptr) m_scene->SendMessageToRoots("OnSceneLoaded", m_stateData);
}

void SceneBaseState::Pause() {
    if (m_scene != nullptr) m_scene->SendMessageToRoots("OnPause");
}

void SceneBaseState::Resume(IntentPtr result) {
    if (!result) result = std::make_shared<StateIntentData>();
    if (m_scene != nullptr) m_scene->SendMessageToRoots("OnResume", result);
}

void SceneBaseState::Exit() {
    ++entries_;
    Unsubscribe();
    // The banner belongs to the screen that asked for it; the next one asks anew.
    if (m_IsShowBannerAds) {
        if (auto* banner = HarborSDK::Bootstrap::GetService<HarborSDK::IBannerAds>())
            banner->HideBanner();
    }
    if (!m_sceneName.empty() && m_UnloadSceneOnExit)
        engine().scenes().UnloadSceneAsync(m_sceneName);
    m_scene = nullptr;
    engine().resources().UnloadUnused();
}

}  // namespace Kivomar::Framework
