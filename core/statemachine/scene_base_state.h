#pragma once
// A state that owns an engine scene: entering it asks for its scene, leaving it asks for the
// unload, and once the scene has loaded the state binds to it (OnSceneLoaded). A pushed-over
// state keeps its scene. While entered, the state listens to the engine's scene events through
// one subscription each, however often it is entered; it forgets its scene when anyone unloads
// it. The scene named "ads" is asked for by the first entry only until the count of its
// requests is reset, 3 s of real time after every entry, unless the scene is neither loaded nor
// on its way: then every entry asks for it. A state with a loading scene puts that scene up
// first and asks for its own one rendered frame later, so the loading scene is what stands on
// screen while a long scene build runs.

#include "core/statemachine/cstate.h"
#include "core/statemachine/state_intent_data.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"

#include <cstdint>
#include <string>

namespace Kivomar::Framework {

class SceneBaseState : public CState {
  public:
    static constexpr const char* kAdsSceneName = "ads";
    static constexpr float kAdScenesCountResetDelay = 3;  // real seconds

    // Scene settings.
    std::string m_sceneName;  // empty: a state without a scene
    engine::LoadSceneMode m_LoadSceneMode = engine::LoadSceneMode::Single;
    bool m_IsShowBannerAds = false;
    // False keeps the scene when the state is left, until a single load replaces it: the game
    // scene stays through the result screen, which drives its ending.
    bool m_UnloadSceneOnExit = true;
    // Shown (loaded Single) while a Single load of the state's scene builds; empty: none.
    std::string m_LoadingSceneName;

    void Enter(IntentPtr i) override;
    void Exit() override;
    void Pause() override;
    void Resume(IntentPtr result) override;
    // Its own scene has loaded; "OnSceneLoaded" with the entry intent reaches the scene's roots.
    virtual void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

    void ResetLoadedAdScenesCount() { loadedAdScenesCount_TM = 0; }
    std::int32_t LoadedAdScenesCount() const { return loadedAdScenesCount_TM; }
    // The loaded scene, or null until it has loaded and after it is gone.
    engine::Scene* LoadedScene() const { return m_scene; }

  protected:
    engine::Scene* m_scene = nullptr;

  private:
    void RequestScene();
    engine::Routine RequestSceneAfterLoading(std::uint64_t entry);
    engine::Routine ResetLoadedAdScenesCountLater();
    void RequestBanner();
    void Subscribe();
    void Unsubscribe();
    void _OnSceneLoaded(engine::Scene& scene,  // NOLINT(bugprone-reserved-identifier)
                        engine::LoadSceneMode mode);

    std::int32_t loadedAdScenesCount_TM = 0;
    std::uint64_t entries_ = 0;   // a loading step serves only the entry that started it
    int loadedSubscription_ = 0;  // 0: none
    int unloadedSubscription_ = 0;
};

}  // namespace Kivomar::Framework
