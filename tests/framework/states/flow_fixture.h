/*
 * Runs the real states and screen controllers in a test engine. SetUp() registers a builder for
 * each scene and loads the bootstrap scene, whose builder creates the services, the catalogue and
 * the machine with one child object per state. A state carries the name of the scene it loads, and
 * that scene's builder adds the component the tests look up and tap. Tests act through the tap
 * helpers or the machine, let time pass with Settle(), then compare Current(), the scenes and the
 * recorded calls or events. Static state outlives a single test, so the constructor resets it
 * before anything is loaded.
 */
#pragma once
// The screen flow on small scenes: the bootstrap scene holds the registry (the main-thread
// queue, the plain rewarded-video stand-in, a recording engagement analytics and the user
// data), the catalogue and the state machine with every state; each state's scene holds its
// real screen controller, and the game scene a scripted game whose death and end the test
// decides.

#include "core/catalogue/engagement_analytic_service.h"
#include "core/catalogue/igame.h"
#include "core/catalogue/song_repository.h"
#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "core/registry/configuration_service.h"
#include "core/registry/do_on_main_thread.h"
#include "core/statemachine/cstate_machine.h"
#include "core/statemachine/intent_keys.h"
#include "core/store/custom_user_data.h"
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
#include "framework/ui/home_button.h"
#include "framework/ui/home_ui.h"
#include "framework/ui/result_screen_controller.h"
#include "framework/ui/revive_controller.h"
#include "framework/ui/setting_controller.h"
#include "framework/ui/tutorial.h"
#include "gameplay/run/ads_controller.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/di/type_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "services/ads/iron_source_rewarded_video.h"
#include "services/ads/iron_source_service.h"
#include "services/ads/video_ads_mode.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace states_test {

using namespace Kivomar::Framework;
using Kivomar::HarborSDK::Bootstrap;
using Kivomar::HarborSDK::IronSourceRewardedVideo;
using Kivomar::HarborSDK::VideoAdsMode;

// Levels 0-4; "locked" and "unlocked_ads" need a video unless the store lists them.
inline constexpr const char* kCatalogue = R"({"songs": [
    {"name": "Your Songs", "level": 0, "id": "your_songs", "type": 6},
    {"name": "Free", "level": 1, "id": "free", "type": 0},
    {"name": "Locked", "level": 2, "id": "locked", "type": 2},
    {"name": "Gift", "level": 3, "id": "gift", "type": 5},
    {"name": "Unlocked Ads", "level": 4, "id": "unlocked_ads", "type": 2},
    {"name": "Also Free", "level": 1, "id": "also_free", "type": 0}
], "version": 1})";

// The game scene's IGame, told by the test when the run dies or ends.
struct ScriptedGame : engine::Component, IGame {
    // Set by Die() and cleared by Resume(), so a resumed run does not report the same death again.
    bool die = false;
    bool finish = false;
    // Handed out by value, so a test has to fill it in before the state reads the result, which
    // means before frames run with finish set.
    SongPerformance perf;
    std::vector<std::string> calls;  // "Play free", "Pause", "Resume", ...

    bool IsFinish() const override { return finish; }
    bool IsDie() const override { return die; }
    // A null intent and an intent without a song are both recorded as "Play -", so a start without
    // a song shows up in calls instead of crashing the test.
    void Play(IntentPtr data) override {
        SongPtr song = data ? data->getObject<ISongData>(IntentKeys::SONG_DATA) : nullptr;
        calls.push_back("Play " + (song ? song->Id() : std::string("-")));
    }
    void PlayTutorial() override { calls.push_back("PlayTutorial"); }
    void Pause() override { calls.push_back("Pause"); }
    // Clears the death but leaves the time scale alone: the zero that Die() sets is not undone
    // here.
    void Resume() override {
        calls.push_back("Resume");
        die = false;
    }
    void Quit() override {}
    SongPerformance GetPerformance() override { return perf; }
    // As the run controller does: the first death freezes the game.
    void Die() {
        die = true;
        engine().SetTimeScale(0);
    }
};

// Every event the states send, as "event song_id".
struct RecordingEngagement : engine::Object, Kivomar::HarborSDK::IEngagementAnalyticService {
    // Kept between events: the score and source overloads below change their own field and leave
    // the song id as it was.
    Kivomar::HarborSDK::EngagementContext context;
    std::vector<std::string> events;

    const Kivomar::HarborSDK::EngagementContext& Context() const override { return context; }
    // Returns the service itself, as the other overloads do, so a caller can chain several updates
    // and the log call.
    IEngagementAnalyticService& UpdateContext(const ISongData& song) override {
        context.SongId = song.Id();
        return *this;
    }
    IEngagementAnalyticService& UpdateContext(const SongPerformance& perf) override {
        context.Score = perf.Score;
        return *this;
    }
    IEngagementAnalyticService& UpdateContext(SongSource source) override {
        // Suggestion and Replay are told apart; any other source is recorded as "SongList".
        context.ItemSource = source == SongSource::Suggestion ? "Suggestion"
                             : source == SongSource::Replay   ? "Replay"
                                                              : "SongList";
        return *this;
    }
    void LogEventSongEnd() override { Record("song_end"); }
    void LogEventSongResult() override { Record("song_result"); }
    void LogEventSongFailed() override { Record("song_fail"); }
    void LogEventSongSuggestShow() override { Record("song_suggest_show"); }
    void LogEventSongAp() override { Record("song_ap"); }
    void LogEventSongStart() override { Record("song_start"); }
    void LogEventSongRevive() override { Record("song_revive"); }
    void LogEventSongSuggestClick() override { Record("song_suggest_click"); }
    void LogEventSongPreview() override { Record("song_preview"); }
    void LogEventSongPreviewClick() override { Record("song_preview_click"); }
    void LogEventSongImpression() override { Record("song_impression"); }
    void LogEventSongClick() override { Record("song_click"); }
    void LogEventContinueImpression() override { Record("continue_impression"); }
    // The song id is read when the event is logged. An event sent before the context is updated
    // therefore carries the previous song's id, which is how the tests notice a wrong order of
    // calls.
    void Record(const std::string& event) { events.push_back(event + " " + context.SongId); }
};

class FlowTest : public ::testing::Test {
  protected:
    // The members, preferences among them, are already built when this body runs, so the resets
    // happen after the test preferences are in place and before the bootstrap scene exists.
    FlowTest() {
        GlobalInfos::Reset();
        CustomUserData::ResetStaticState();
        GameStateManager::ResetStaticState();
        engine::sdk::AdNetwork::ResetStaticState();
        // A scripted outcome: a watched video would take the test its whole countdown.
        engine::sdk::AdNetwork::SetOutcome(VideoAdsMode::reward);
    }
    // This body runs before the members are destroyed, so the engine and its scenes still exist
    // while the static state is reset.
    ~FlowTest() override {
        GlobalInfos::Reset();
        engine::sdk::AdNetwork::ResetStaticState();
    }

  public:
    // Loading happens here and not in the constructor, so a derived fixture can still change the
    // public hooks in its own constructor. A fixture that overrides SetUp() must call this one
    // before it uses the machine or a service, since both come from the bootstrap scene.
    void SetUp() override {
        RegisterScenes();
        engine.scenes().LoadSceneAsync("bootstrap");
        Settle();
    }

    // Long enough for a video's outcome, the own-song delay and the claim.
    void Settle() { engine.RunFor(1.5); }

    // Uses the dynamic type of the state, so a state in Kivomar::Framework named StateHome gives
    // "StateHome": everything up to the last "::" is cut off. The state's type must be in a
    // namespace, because the cut relies on finding that separator.
    std::string Current() const {
        CState* state = machine->CurrentState();
        if (state == nullptr) return "none";
        const std::string name = engine::di::DemangledName(typeid(*state));
        return name.substr(name.rfind("::") + 2);
    }
    // Fails the test (by an exception, which the test reports) when nothing shows T.
    template <class T>
    T& Screen() {
        T* found = engine.FindObjectOfType<T>();
        if (found == nullptr) throw std::logic_error(::engine::di::TypeName<T>() + " is not shown");
        return *found;
    }
    // Looks below the machine's object, where AddState() puts each state, so it also reaches
    // states that are not current. The result is dereferenced unchecked: T must be one of the
    // states added in BuildBootstrap().
    template <class T>
    T& State() {
        return *machine->gameObject().GetComponentInChildren<T>(true);
    }
    SongPtr Song(const char* id) { return catalogue().GetById(id); }
    ISongRepository& catalogue() { return *Bootstrap::GetService<ISongRepository>(); }
    IUserData& userData() { return *Bootstrap::GetService<IUserData>(); }
    IronSourceRewardedVideo& video() { return *Bootstrap::GetService<IronSourceRewardedVideo>(); }
    // Looked up by its concrete type, because the tests read the recorded events and context,
    // which the interface does not offer in that form.
    RecordingEngagement& analytics() { return *Bootstrap::GetService<RecordingEngagement>(); }
    ScriptedGame& game() { return Screen<ScriptedGame>(); }
    // The short run gives the engine's objects some frames under the new outcome before the test
    // taps anything.
    void SetVideoMode(VideoAdsMode mode) {
        engine::sdk::AdNetwork::SetOutcome(mode);
        engine.RunFor(0.2);
    }

    // The player's taps.
    void TapSong(const char* id) { Screen<HomeUI>().OnItemClick(Song(id)); }
    void TapSuggestion(const char* id) { Screen<ResultScreenController>().StartGame(Song(id)); }
    void TapPreview(const char* id) { Screen<HomeUI>().OnItemPreviewClick(Song(id)); }

    // Declared before the log and the engine, so it is built first and destroyed last: whatever
    // the scenes do while the engine is torn down still happens with the test preferences in
    // place.
    engine::ScopedTestPreferences preferences;
    engine::LogCapture log;
    engine::Engine engine;
    // Not owned: it points into the bootstrap scene and stays null until BuildBootstrap() has run.
    CStateMachine* machine = nullptr;

    // What a fixture may change before SetUp.
    std::string catalogueJson = kCatalogue;
    // Copied into the registry's list when the bootstrap scene is built, so additions made after
    // SetUp() have no effect on that list.
    std::vector<Kivomar::HarborSDK::ServiceRegistration> moreServices;
    std::function<void(engine::Scene&)> buildMenu = [](engine::Scene& scene) {
        scene.CreateGameObject("HomeUI").AddComponent<HomeUI>();
    };
    // The game sits on a child object and not on the root, so the play state only finds it if its
    // search goes below the scene's root objects.
    std::function<void(engine::Scene&)> buildGame = [](engine::Scene& scene) {
        scene.CreateGameObject("Game").CreateChild("Listener").AddComponent<ScriptedGame>();
        scene.CreateGameObject("HomeButton").AddComponent<HomeButton>();
    };

  private:
    void RegisterScenes();
    void BuildBootstrap(engine::Scene& scene);
    // Gives T its own child object, named after the type. Additive, the default, lays the state's
    // scene over those already loaded, as the result screen lies over the game; Single replaces
    // them.
    template <class T>
    T& AddState(engine::GameObject& machineObject, const char* scene,
                engine::LoadSceneMode mode = engine::LoadSceneMode::Additive) {
        engine::GameObject& holder = machineObject.CreateChild(::engine::di::TypeName<T>());
        T& state = holder.AddComponent<T>();
        state.m_sceneName = scene;
        state.m_LoadSceneMode = mode;
        return state;
    }
};

// The service list and the song JSON are assigned after AddComponent() has returned, so the
// registry and the repository must read them later than that. Keep these assignments inside the
// builder.
inline void FlowTest::BuildBootstrap(engine::Scene& scene) {
    using Kivomar::HarborSDK::RegisterService;
    engine::GameObject& root = scene.CreateGameObject("Bootstrap");
    auto& registry = root.AddComponent<Bootstrap>();
    scene.engine().resources().Add("ironsource",
                                   std::make_shared<Kivomar::HarborSDK::IronSourceConfiguration>());
    registry.registeredServices = {
        RegisterService<UserData>({.Order = 1}),
        RegisterService<IronSourceRewardedVideo>(),
        RegisterService<Kivomar::HarborSDK::IronSourceService>({}, true),
        RegisterService<Kivomar::HarborSDK::ConfigurationService>(),
        RegisterService<Kivomar::HarborSDK::DoOnMainThread>({.Order = -10000}),
        RegisterService<RecordingEngagement>(),
    };
    for (const auto& service : moreServices)
        registry.registeredServices.push_back(service);
    // Comes after the extra services, and before the machine's object is created below. The entry
    // therefore holds no pointer to the machine, which has to be found in the scene when it is
    // needed.
    registry.registeredServices.push_back(Kivomar::HarborSDK::SceneService<CStateMachine>(true));
    root.CreateChild("SongRepository").AddComponent<SongRepository>().songListJson = catalogueJson;
    engine::GameObject& machineObject = root.CreateChild("StateMachine");
    machine = &machineObject.AddComponent<CStateMachine>();
    // Names StateInit although the component added below is CustomStateInit, so the lookup of the
    // startup state has to accept a derived type.
    machine->SetStartupState<StateInit>();
    machine->SetHomeState<StateHome>();
    // Home, play and tutorial replace the scenes before them. The other states with a scene are
    // shown over the current one, so that it is still there when they are popped.
    const auto single = engine::LoadSceneMode::Single;
    AddState<CustomStateInit>(machineObject, "");
    AddState<StateHome>(machineObject, "menu", single);
    AddState<StateResult>(machineObject, "result");
    // The game scene stays through the result screen; the next single load replaces it.
    AddState<StatePlay>(machineObject, "game", single).m_UnloadSceneOnExit = false;
    AddState<StateRevive>(machineObject, "continue");
    // The video and the preview share one scene and its AdsController. A test can tell them apart
    // by Current() but not by the name of the loaded scene.
    AddState<StateAds>(machineObject, "ads");
    AddState<StatePreview>(machineObject, "ads");
    AddState<StateSetting>(machineObject, "settings");
    AddState<StateTutorial>(machineObject, "tutorial", single);
    AddState<StateSplash>(machineObject, "");
    AddState<StateLoading>(machineObject, "");
}

// The names must match those given to AddState(), or a state would ask for a scene that has no
// builder.
inline void FlowTest::RegisterScenes() {
    engine::SceneManager& scenes = engine.scenes();
    scenes.Register("bootstrap", 0, [this](engine::Scene& scene) { BuildBootstrap(scene); });
    // Calls the member at load time instead of copying it, as the game scene does too. A test can
    // therefore replace the builder after SetUp(), and the next load uses the new one.
    scenes.Register("menu", 1, [this](engine::Scene& scene) { buildMenu(scene); });
    scenes.Register("ads", 2, [](engine::Scene& scene) {
        scene.CreateGameObject("AdsController").AddComponent<AdsController>();
    });
    scenes.Register("game", 3, [this](engine::Scene& scene) { buildGame(scene); });
    scenes.Register("continue", 4, [](engine::Scene& scene) {
        scene.CreateGameObject("ReviveController").AddComponent<ReviveController>();
    });
    scenes.Register("result", 5, [](engine::Scene& scene) {
        scene.CreateGameObject("ResultScreen").AddComponent<ResultScreenController>();
    });
    scenes.Register("settings", 6, [](engine::Scene& scene) {
        scene.CreateGameObject("Settings").AddComponent<SettingController>();
    });
    scenes.Register("tutorial", 7, [](engine::Scene& scene) {
        scene.CreateGameObject("Tutorial").AddComponent<Tutorial>();
    });
}

}  // namespace states_test
