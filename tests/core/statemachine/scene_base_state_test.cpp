/*
 * Runs a real engine with a CStateMachine and checks which scenes its states load, unload and
 * notify. SetUp loads a bootstrap scene that builds the machine object with three states as its
 * children, then keeps that object alive through later single loads. A test changes, pushes or
 * pops states and steps the engine, because a load asked for on entry completes only in a later
 * step. The outcome is read from the call counters in the states, from the names gathered by the
 * sceneLoaded subscription, and from the static record in Listener, which SetUp must clear because
 * it outlives a fixture.
 */
#include "core/statemachine/scene_base_state.h"

#include "core/registry/banner_ads.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

using namespace Kivomar::Framework;

// Counts the call, then hands it to the base so that the behaviour under test still runs.
struct CountingState : SceneBaseState {
    int sceneLoadedCalls = 0;
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) override {
        ++sceneLoadedCalls;
        SceneBaseState::OnSceneLoaded(scene, mode);
    }
};
// Three distinct types, because ChangeState and Push choose the state by its type.
struct MenuState : CountingState {};
struct AdsState : CountingState {};
struct OtherState : CountingState {};

// A root object of a state's scene that records the notifications it receives.
struct Listener : engine::Component {
    // Static because the listeners are made inside scene loads, where a test holds no pointer to
    // them. Listeners of different scenes write to the same list, so a test must know which scenes
    // are loaded when it reads it.
    static inline std::vector<std::string> heard;
    static inline IntentPtr lastIntent;
    void Awake() override {
        for (const char* message : {"OnSceneLoaded", "OnResume", "OnPause"}) {
            // The message is captured by value: the handler runs after Awake has returned, and the
            // pointer it keeps is to a string literal, which stays valid.
            ReceiveMessage(message, [message](const std::any& argument) {
                heard.push_back(message);
                // The pointer form of any_cast gives null for an argument of another type instead
                // of throwing, so such an argument is recorded as a null intent.
                const auto* intent = std::any_cast<IntentPtr>(&argument);
                lastIntent = intent != nullptr ? *intent : nullptr;
            });
        }
    }
};

// Banner service for the tests: it keeps the position of each load and counts the hides, while
// ShowBanner leaves no trace.
struct Banner : engine::Component, Kivomar::HarborSDK::IBannerAds {
    std::vector<Kivomar::HarborSDK::BannerPosition> loads;
    void LoadBanner(Kivomar::HarborSDK::BannerPosition position) override {
        loads.push_back(position);
    }
    int hides = 0;
    void HideBanner() override { ++hides; }
    void ShowBanner() override {}
};

class SceneBaseStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Listener::heard.clear();
        Listener::lastIntent = nullptr;
        engine::SceneManager& scenes = engine.scenes();
        // Runs only when the scene is loaded, so machine and the state pointers stay null until
        // the first Step in SetUp.
        scenes.Register("bootstrap", 0, [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateGameObject("Machine");
            machine = &root.AddComponent<CStateMachine>();
            menu = &Add<MenuState>(root, "menu", engine::LoadSceneMode::Single);
            ads = &Add<AdsState>(root, "ads", engine::LoadSceneMode::Additive);
            other = &Add<OtherState>(root, "", engine::LoadSceneMode::Single);
        });
        // The first pair fixes the element type, which lets the shorter braces after it become
        // pairs too. Each scene has a single listening root, so one message to a scene adds one
        // entry to the record.
        for (auto [name, index] : {std::pair{"menu", 1}, {"ads", 2}, {"game", 3}, {"loading", 4}}) {
            scenes.Register(name, index, [](engine::Scene& scene) {
                scene.CreateGameObject("root").AddComponent<Listener>();
            });
        }
        // Registered but not loaded here, so a test starts without a banner service and loads this
        // scene when it wants one.
        scenes.Register("services", 9, [](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateGameObject("Bootstrap");
            root.AddComponent<Kivomar::HarborSDK::Bootstrap>();
            root.AddComponent<Banner>();
        });
        // Subscribed before the first load, so the list also holds "bootstrap"; tests that compare
        // the whole list clear it first.
        scenes.sceneLoaded.Subscribe(
            [this](engine::Scene& scene, engine::LoadSceneMode) { loads.push_back(scene.name()); });
        scenes.LoadSceneAsync("bootstrap");
        engine.Step();
        // The menu is a single load, which would otherwise take the machine and its states away
        // with the bootstrap scene. The Step has to come first, as the object does not exist
        // before it.
        engine.DontDestroyOnLoad(*engine.Find("Machine"));
    }
    // Gives each state a child object of its own and fills in its scene name and load mode before
    // any state is entered.
    template <class T>
    T& Add(engine::GameObject& root, const char* scene, engine::LoadSceneMode mode) {
        T& state = root.CreateChild(std::string(scene) + " state").AddComponent<T>();
        state.m_sceneName = scene;
        state.m_LoadSceneMode = mode;
        return state;
    }
    // Counts completed loads of a scene, whoever asked for them, not requests.
    size_t Loads(const std::string& name) const {
        return static_cast<size_t>(std::count(loads.begin(), loads.end(), name));
    }

    // Declared before the engine, so it is constructed first and destroyed last, and covers the
    // engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
    CStateMachine* machine = nullptr;
    MenuState* menu = nullptr;
    AdsState* ads = nullptr;
    OtherState* other = nullptr;
    std::vector<std::string> loads;
};

TEST_F(SceneBaseStateTest, EnteringLoadsTheSceneAndLeavingUnloadsIt) {
    auto intent = std::make_shared<StateIntentData>();
    machine->ChangeState<MenuState>(intent);
    EXPECT_EQ(menu->LoadedScene(), nullptr);  // the load completes at the frame's scene step
    engine.Step();
    ASSERT_NE(menu->LoadedScene(), nullptr);
    EXPECT_EQ(menu->LoadedScene()->name(), "menu");
    EXPECT_EQ(menu->sceneLoadedCalls, 1);
    EXPECT_EQ(Listener::heard, std::vector<std::string>{"OnSceneLoaded"});
    // Comparing shared pointers compares addresses: the root must receive the very intent given to
    // ChangeState.
    EXPECT_EQ(Listener::lastIntent, intent);

    machine->ChangeState<OtherState>();
    // The state drops its scene at the moment it is left, while the scene itself is gone only
    // after the next step.
    EXPECT_EQ(menu->LoadedScene(), nullptr);
    engine.Step();
    EXPECT_EQ(engine.scenes().GetSceneByName("menu"), nullptr);
}

// If each visit left its handler behind, the three loads would bring 1, 2 and 3 calls, 6 in all,
// instead of 3.
TEST_F(SceneBaseStateTest, ReenteringLeavesOneSceneLoadedHandler) {
    for (int visit = 0; visit < 3; ++visit) {
        machine->ChangeState<MenuState>();
        engine.Step();
        machine->ChangeState<OtherState>();
        engine.Step();
    }
    EXPECT_EQ(menu->sceneLoadedCalls, 3);
    menu->sceneLoadedCalls = 0;
    machine->Push<MenuState>();  // entered twice without an exit between
    machine->Push<MenuState>();
    engine.Step();
    EXPECT_EQ(menu->sceneLoadedCalls, 2);  // two loads of its scene, one call each
    // Three visits and two pushes make five loads.
    EXPECT_EQ(Loads("menu"), 5u);
}

TEST_F(SceneBaseStateTest, AnotherStatesSceneDoesNotCountAsItsOwn) {
    machine->ChangeState<MenuState>();
    // Both scenes complete in the same step, so the state has to tell its own from the other by
    // more than the fact that one was loaded.
    engine.scenes().LoadSceneAsync("game", engine::LoadSceneMode::Additive);
    engine.Step();
    EXPECT_EQ(menu->sceneLoadedCalls, 1);
    EXPECT_EQ(menu->LoadedScene()->name(), "menu");
}

TEST_F(SceneBaseStateTest, EntriesOfTheSameMomentShareOneLoadOfTheAdsScene) {
    machine->ChangeState<MenuState>();
    engine.Step();
    machine->Push<AdsState>();
    machine->Push<AdsState>();  // before the first load completed
    engine.Step();
    EXPECT_EQ(Loads("ads"), 1u);
    EXPECT_EQ(ads->sceneLoadedCalls, 1);
    // The count follows entries, not scenes: two entries, one load.
    EXPECT_EQ(ads->LoadedAdScenesCount(), 2);
    EXPECT_TRUE(log.Contains("LOADING SCENE: 1"));
    engine.RunFor(1);
    machine->Push<AdsState>();  // its scene is still there: within 3 s no second copy
    engine.Step();
    EXPECT_EQ(Loads("ads"), 1u);
    // Nothing has been popped, so the first ads scene is still loaded; it is the passing of more
    // than 3 s since the last entry that allows a second copy.
    engine.RunFor(3.1);
    machine->Push<AdsState>();
    engine.Step();
    EXPECT_EQ(Loads("ads"), 2u);
}

// The advertisement state is entered again soon after its scene went: after a continue video
// (time frozen) a locked song is tapped, or a second video follows within 3 s.
TEST_F(SceneBaseStateTest, AnAdsEntryAfterItsSceneWentLoadsItAgain) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        machine->ChangeState<MenuState>();
        engine.Step();
        engine.SetTimeScale(timeScale);
        // The counters run on through both rounds of the loop, so each round compares with its own
        // starting values.
        const size_t before = Loads("ads");
        const int calledBefore = ads->sceneLoadedCalls;
        for (int video = 0; video < 2; ++video) {
            machine->Push<AdsState>();
            engine.Step();
            machine->Pop();  // its exit unloads the scene
            // One second keeps the second video within 3 s of the first.
            engine.RunFor(1);
        }
        EXPECT_EQ(Loads("ads"), before + 2);
        EXPECT_EQ(ads->sceneLoadedCalls, calledBefore + 2);
        machine->Push<AdsState>();
        machine->Pop();
        machine->Push<AdsState>();  // the first entry's load and unload are still on their way
        engine.Step();
        // The two videos made two loads; these two entries add one each, although no step lay
        // between them. The first entry's unload must not take the scene of the second.
        EXPECT_EQ(Loads("ads"), before + 4);
        EXPECT_NE(ads->LoadedScene(), nullptr);
        machine->ChangeState<OtherState>();
        engine.SetTimeScale(1);
        // Lets the three seconds run out, so the next round starts with no recent entry.
        engine.RunFor(3.1);
    }
}

TEST_F(SceneBaseStateTest, TheAdsCountIsResetThreeSecondsOfRealTimeAfterAnEntry) {
    machine->ChangeState<MenuState>();
    engine.Step();
    // With game time frozen, a timer on scaled time would not run out; 2.9 + 0.2 = 3.1 s of real
    // time must pass the limit all the same.
    engine.SetTimeScale(0);
    machine->Push<AdsState>();
    machine->Push<AdsState>();
    engine.RunFor(2.9);
    EXPECT_EQ(ads->LoadedAdScenesCount(), 2);
    engine.RunFor(0.2);
    EXPECT_EQ(ads->LoadedAdScenesCount(), 0);
}

TEST_F(SceneBaseStateTest, PauseAndResumeReachTheScenesRootsWithAnIntentAlways) {
    machine->ChangeState<MenuState>();
    engine.Step();
    Listener::heard.clear();
    // No step follows the push, so the ads scene has not loaded and its listener adds nothing to
    // the record.
    machine->Push<AdsState>();
    machine->Pop();  // no intent: the roots still get one
    EXPECT_EQ(Listener::heard, (std::vector<std::string>{"OnPause", "OnResume"}));
    ASSERT_NE(Listener::lastIntent, nullptr);
    EXPECT_EQ(Listener::lastIntent->Code, 0);
}

TEST_F(SceneBaseStateTest, AStateForgetsItsSceneWhenSomeoneElseUnloadsIt) {
    machine->ChangeState<MenuState>();
    engine.Step();
    machine->Push<OtherState>();
    engine.scenes().LoadSceneAsync("game");  // a single load: the menu goes
    engine.Step();
    EXPECT_EQ(menu->LoadedScene(), nullptr);
    // Drops what the menu's root heard while loading and when it was paused, so an entry found
    // later can only come from the Pop.
    Listener::heard.clear();
    machine->Pop();  // resuming must not reach the unloaded scene
    EXPECT_TRUE(Listener::heard.empty());
}

TEST_F(SceneBaseStateTest, AChangeFromAPushedStateUnloadsTheScenesBelowItToo) {
    machine->ChangeState<MenuState>();
    engine.Step();
    machine->Push<AdsState>();
    engine.Step();
    // Menu and ads: the menu's single load has already replaced the bootstrap scene.
    ASSERT_EQ(engine.scenes().sceneCount(), 2u);
    machine->ChangeState<OtherState>();
    engine.Step();
    EXPECT_EQ(engine.scenes().GetSceneByName("menu"), nullptr);
    EXPECT_EQ(engine.scenes().GetSceneByName("ads"), nullptr);
}

TEST_F(SceneBaseStateTest, AStateMayLeaveItsSceneForTheNextSingleLoadToReplace) {
    menu->m_UnloadSceneOnExit = false;
    machine->ChangeState<MenuState>();
    engine.Step();
    machine->ChangeState<AdsState>();  // additive: the menu stays under it
    engine.Step();
    EXPECT_NE(engine.scenes().GetSceneByName("menu"), nullptr);
    // Leaving makes the state forget its scene even when the scene itself stays loaded.
    EXPECT_EQ(menu->LoadedScene(), nullptr);
    machine->ChangeState<MenuState>();  // a single load of its own: one copy
    engine.Step();
    EXPECT_EQ(engine.scenes().sceneCount(), 1u);
    EXPECT_EQ(menu->sceneLoadedCalls, 2);
}

TEST_F(SceneBaseStateTest, TheLoadingSceneStandsAFrameBeforeTheStatesOwnSceneReplacesIt) {
    menu->m_LoadingSceneName = "loading";
    loads.clear();
    machine->ChangeState<MenuState>();
    engine.Step();
    EXPECT_EQ(loads, std::vector<std::string>{"loading"}) << "drawn alone first";
    // Bounded, so a scene that does not come fails the assertion below instead of hanging the
    // test.
    for (int frame = 0; frame < 3 && menu->LoadedScene() == nullptr; ++frame)
        engine.Step();
    ASSERT_NE(menu->LoadedScene(), nullptr);
    EXPECT_EQ(engine.scenes().GetSceneByName("loading"), nullptr) << "the single load took it";
    EXPECT_EQ(menu->sceneLoadedCalls, 1);

    // Left before its own scene was asked for: that scene never comes.
    machine->ChangeState<OtherState>();
    // Lets the exit finish before the list is cleared.
    engine.Step();
    loads.clear();
    machine->ChangeState<MenuState>();
    machine->ChangeState<OtherState>();
    // Four steps equal the longest wait allowed above, so the menu scene had time to appear. The
    // loading scene was requested on entry and still arrives.
    for (int frame = 0; frame < 4; ++frame)
        engine.Step();
    EXPECT_EQ(loads, std::vector<std::string>{"loading"});
    EXPECT_EQ(menu->LoadedScene(), nullptr);
}

TEST_F(SceneBaseStateTest, AnAdditiveStateLoadsAtOnceWhateverItsLoadingScene) {
    ads->m_LoadingSceneName = "loading";
    loads.clear();
    machine->ChangeState<AdsState>();
    engine.Step();
    EXPECT_EQ(loads, std::vector<std::string>{"ads"});
}

TEST_F(SceneBaseStateTest, ABannerStateAsksTheBannerServiceOrWarns) {
    menu->m_IsShowBannerAds = true;
    machine->ChangeState<MenuState>();
    // Checked without a step: the service is looked up during the entry itself, not when the scene
    // has loaded.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Service IBannerAds is not found."));

    engine.scenes().LoadSceneAsync("services", engine::LoadSceneMode::Additive);
    engine.RunFrames(2);
    machine->ChangeState<OtherState>();
    machine->ChangeState<MenuState>();
    auto* banner = Kivomar::HarborSDK::Bootstrap::GetService<Banner>();
    ASSERT_NE(banner, nullptr);
    // One load only: the entry that found no service is not made up for once the service exists.
    EXPECT_EQ(banner->loads, std::vector<Kivomar::HarborSDK::BannerPosition>{
                                 Kivomar::HarborSDK::BannerPosition::BOTTOM});
}

// The banner is the asking screen's: leaving it hides it; a screen that did not ask hides none.
TEST_F(SceneBaseStateTest, LeavingABannerStateHidesTheBanner) {
    engine.scenes().LoadSceneAsync("services", engine::LoadSceneMode::Additive);
    engine.RunFrames(2);
    auto* banner = Kivomar::HarborSDK::Bootstrap::GetService<Banner>();
    ASSERT_NE(banner, nullptr);
    menu->m_IsShowBannerAds = true;
    machine->ChangeState<MenuState>();
    // The count runs 0 while the menu is shown, 1 after leaving it, and still 1 after OtherState
    // is left, since that state did not ask for a banner.
    EXPECT_EQ(banner->hides, 0);
    machine->ChangeState<OtherState>();
    EXPECT_EQ(banner->hides, 1);
    machine->ChangeState<AdsState>();
    EXPECT_EQ(banner->hides, 1);
    EXPECT_EQ(banner->loads.size(), 1u);
}

}  // namespace
