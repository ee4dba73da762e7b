/*
 * Checks how scene loads and unloads are requested, carried out when the engine steps, and
 * reported through events. The fixture registers two scenes whose builders create a root object,
 * and its handlers record the names of loaded and unloaded scenes. Tests make requests, step the
 * engine, then compare those lists, the scene count and the objects that can be found. Between
 * request and step, WillBeLoaded must foretell the outcome.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Marker : Component {
    // Static because the component is gone by the time the count is read. The tests share it, so a
    // test sets it to 0 just before the unload it measures.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The number is the build index, a second way to name a scene in load and unload requests:
        // 2 means "ads".
        engine.scenes().Register("menu", 1, [](Scene& s) { s.CreateGameObject("menuRoot"); });
        engine.scenes().Register(
            "ads", 2, [](Scene& s) { s.CreateGameObject("adsRoot").AddComponent<Marker>(); });
        engine.scenes().sceneLoaded.Subscribe(
            [this](Scene& s, LoadSceneMode) { loads.push_back(s.name()); });
        engine.scenes().sceneUnloaded.Subscribe(
            [this](const std::string& name) { unloads.push_back(name); });
    }
    // Members are destroyed in reverse order of declaration; declared below `engine`, this vector
    // would be dead when the unload handler pushes to it during teardown.
    std::vector<std::string> unloads;  // outlives the engine, which unloads as it goes
    Engine engine;
    std::vector<std::string> loads;
};

TEST_F(SceneTest, AdditiveLoadAndUnloadFireSceneLoadedOncePerLoad) {
    auto menu = engine.scenes().LoadSceneAsync("menu");
    EXPECT_FALSE(menu->isDone());  // completes at the frame's scene step
    engine.Step();
    ASSERT_TRUE(menu->isDone());
    auto ads = engine.scenes().LoadSceneAsync(2, LoadSceneMode::Additive);
    // Runs more frames than the load needs, so a sceneLoaded event repeated on later frames would
    // show up in `loads`.
    engine.RunFrames(3);
    EXPECT_EQ(loads, (std::vector<std::string>{"menu", "ads"}));
    EXPECT_EQ(engine.scenes().sceneCount(), 2u);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "menu");
    EXPECT_NE(engine.Find("adsRoot"), nullptr);

    // Reset here, so that only the unload of "ads" is counted.
    Marker::destroyed = 0;
    engine.scenes().UnloadSceneAsync("ads");
    engine.RunFrames(2);
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_EQ(engine.Find("adsRoot"), nullptr);
    EXPECT_EQ(engine.scenes().sceneCount(), 1u);
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    engine.scenes().LoadSceneAsync("menu");
    engine.Step();
    GameObject& keeper = engine.CreateGameObject("keeper");
    // Exempts the keeper from the single loads below, which destroy the objects of the scenes they
    // replace. The Ref turns false when its object dies, so it can be tested afterwards.
    engine.DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    engine.scenes().LoadSceneAsync("ads");
    engine.Step();
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(engine.Find("menuRoot"), nullptr);
    engine.scenes().ReloadActiveScene();
    engine.Step();
    // Reloading the active scene counts as a load of its own, hence "ads" twice.
    EXPECT_EQ(loads, (std::vector<std::string>{"menu", "ads", "ads"}));
    EXPECT_TRUE(keeperRef);
}

TEST_F(SceneTest, SingleLoadOverTwoLoadedScenesUnloadsBoth) {
    engine.scenes().Register("game", 3, [](Scene& s) { s.CreateGameObject("gameRoot"); });
    engine.scenes().LoadSceneAsync("menu");
    // Both requests are carried out in one step, in the order asked: the first replaces what was
    // loaded, the second adds to it.
    engine.scenes().LoadSceneAsync("ads", LoadSceneMode::Additive);
    engine.Step();
    ASSERT_EQ(engine.scenes().sceneCount(), 2u);
    Marker::destroyed = 0;

    engine.scenes().LoadSceneAsync("game");
    engine.Step();
    EXPECT_EQ(unloads, (std::vector<std::string>{"menu", "ads"}));
    EXPECT_EQ(Marker::destroyed, 1);
    ASSERT_EQ(engine.scenes().sceneCount(), 1u);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "game");
    EXPECT_EQ(engine.Find("menuRoot"), nullptr);
    EXPECT_EQ(engine.Find("adsRoot"), nullptr);
}

TEST_F(SceneTest, WillBeLoadedReadsTheRequestsStillOnTheirWay) {
    using Ask = std::function<void(SceneManager&)>;
    const auto load = [](const char* name, LoadSceneMode mode) -> Ask {
        // Captures by value, because the returned function runs after `load` has returned and its
        // parameters are gone.
        return [=](SceneManager& scenes) { scenes.LoadSceneAsync(name, mode); };
    };
    const auto unload = [](const char* name) -> Ask {
        return [=](SceneManager& scenes) { scenes.UnloadSceneAsync(name); };
    };
    const auto additive = LoadSceneMode::Additive;
    struct Case {
        const char* what;
        bool adsLoadedFirst;
        std::vector<Ask> requests;
        bool expected;
    };
    // Order decides the answer: an unload followed by a load leaves "ads" present, the reverse
    // does not. With two copies, one is loaded, one more is asked for and one is unloaded, so one
    // remains and the answer is true.
    const Case cases[] = {
        {"nothing asked", false, {}, false},
        {"loaded", true, {}, true},
        {"asked for", false, {load("ads", additive)}, true},
        {"unload on its way", true, {unload("ads")}, false},
        {"unloaded, then asked again", true, {unload("ads"), load("ads", additive)}, true},
        {"asked, then unloaded", false, {load("ads", additive), unload("ads")}, false},
        {"a single load of another scene", true, {load("menu", LoadSceneMode::Single)}, false},
        {"an additive load of another scene", true, {load("menu", additive)}, true},
        {"two copies, one unloaded", true, {load("ads", additive), unload("ads")}, true},
        {"another scene unloaded", true, {unload("menu")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own engine, so scenes and requests from one row cannot affect the
        // next.
        Engine fresh;
        fresh.scenes().Register("menu", 1, [](Scene&) {});
        fresh.scenes().Register("ads", 2, [](Scene&) {});
        if (c.adsLoadedFirst) {
            fresh.scenes().LoadSceneAsync("ads", additive);
            fresh.Step();
        }
        for (const Ask& ask : c.requests)
            ask(fresh.scenes());
        // Asked before the step, while the requests are still pending; the check after the step
        // holds the forecast against what really happened.
        EXPECT_EQ(fresh.scenes().WillBeLoaded("ads"), c.expected);
        fresh.Step();
        EXPECT_EQ(fresh.scenes().GetSceneByName("ads") != nullptr, c.expected);
    }
}

TEST_F(SceneTest, ASceneLoadedHandlerSeesTheRestOfItsFramesRequests) {
    // Starts as true, so the test also fails if the handler never runs.
    bool willBeLoaded = true;
    engine.scenes().sceneLoaded.Subscribe([&](Scene& s, LoadSceneMode) {
        if (s.name() == "menu") willBeLoaded = engine.scenes().WillBeLoaded("ads");
    });
    engine.scenes().LoadSceneAsync("ads", LoadSceneMode::Additive);
    engine.Step();
    engine.scenes().LoadSceneAsync("menu", LoadSceneMode::Additive);
    // The unload is still pending when the menu's handler runs, so "ads" is loaded at that moment
    // and WillBeLoaded must already answer false.
    engine.scenes().UnloadSceneAsync("ads");  // completes after the menu's handler ran
    engine.Step();
    EXPECT_FALSE(willBeLoaded);
}

TEST_F(SceneTest, UnloadByBuildIndexUnloadsTheRegisteredScene) {
    LogCapture capture;
    engine.scenes().LoadSceneAsync("ads", LoadSceneMode::Additive);
    engine.Step();
    engine.scenes().UnloadSceneAsync(2);
    engine.Step();
    EXPECT_EQ(unloads, (std::vector<std::string>{"ads"}));
    // Index 2 still leads to a registered name, so the warning can name "ads"; index 7 leads to
    // none, so the error can give only the number.
    engine.scenes().UnloadSceneAsync(2);  // no longer loaded
    engine.scenes().UnloadSceneAsync(7);  // none registered
    engine.Step();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot unload scene \"ads\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "build index 7"));
}

TEST_F(SceneTest, ARequestedLoadSurvivesLaterRegistrations) {
    auto game = engine.scenes().LoadSceneAsync("menu");
    // Adds registrations while the load is pending. If the registry's storage moves as it grows, a
    // request that pointed into it would be left dangling.
    for (int i = 0; i < 8; ++i)
        engine.scenes().Register("extra" + std::to_string(i), 10 + i, [](Scene&) {});
    engine.Step();
    EXPECT_TRUE(game->isDone());
    EXPECT_EQ(loads, (std::vector<std::string>{"menu"}));
    EXPECT_NE(engine.Find("menuRoot"), nullptr);
}

TEST_F(SceneTest, ABuilderMayRegisterScenes) {
    // The registry grows while one of its own builders is running, and the builder then goes on to
    // use its scene, so the running function and its captures must survive the growth.
    engine.scenes().Register("hub", 4, [this](Scene& s) {
        for (int i = 0; i < 8; ++i) {
            engine.scenes().Register("room" + std::to_string(i), 20 + i,
                                     [](Scene& room) { room.CreateGameObject("roomRoot"); });
        }
        s.CreateGameObject("hubRoot");
    });
    engine.scenes().LoadSceneAsync("hub");
    engine.Step();
    EXPECT_NE(engine.Find("hubRoot"), nullptr);
    engine.scenes().LoadSceneAsync("room7", LoadSceneMode::Additive);
    engine.Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"hub", "room7"}));
    EXPECT_NE(engine.Find("roomRoot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneLogsAndNeverCompletes) {
    LogCapture capture;
    auto op = engine.scenes().LoadSceneAsync("nowhere");
    engine.Step();
    // An unknown name still yields an operation, not null, but one that is never done, so callers
    // must not count on its completion.
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nowhere"));
}

TEST_F(SceneTest, BuilderObjectsAwakeAfterTheWholeSceneIsBuilt) {
    struct NeedsSibling : Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = engine().Find("second") != nullptr; }
    };
    NeedsSibling* probe = nullptr;
    engine.scenes().Register("game", 3, [&](Scene& s) {
        // The component is added before "second" exists, so an Awake called straight from
        // AddComponent would find no sibling.
        probe = &s.CreateGameObject("first").AddComponent<NeedsSibling>();
        s.CreateGameObject("second");
    });
    engine.scenes().LoadSceneAsync("game");
    engine.Step();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->sawSibling);
}

}  // namespace
}  // namespace engine
