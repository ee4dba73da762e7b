/*
 * Checks how a singleton component is found, made and given up. Instance looks for one in the
 * loaded scenes, creates a lasting one if there is none, and returns null once the application has
 * quit. What it remembers is static and would pass from one test to the next, so the fixture
 * resets it on both sides of each test. The scenes differ in how many keepers they hold: one, two
 * or none.
 */
#include "core/registry/singleton.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

namespace {

// The class passes itself as the parameter, which gives it static state of its own.
struct GoldKeeper : Singleton<GoldKeeper> {};

class SingletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GoldKeeper::ResetStaticState();
        engine.scenes().Register("menu", 1, [](engine::Scene& s) {
            s.CreateGameObject("Gold").AddComponent<GoldKeeper>();
        });
        engine.scenes().Register("twice", 2, [](engine::Scene& s) {
            s.CreateGameObject("Gold A").AddComponent<GoldKeeper>();
            s.CreateGameObject("Gold B").AddComponent<GoldKeeper>();
        });
        engine.scenes().Register("game", 3, [](engine::Scene& s) { s.CreateGameObject("x"); });
    }
    void TearDown() override { GoldKeeper::ResetStaticState(); }
    void Load(const char* scene) {
        engine.scenes().LoadSceneAsync(scene);
        // One step is enough to finish the load and to unload the scene before it.
        engine.Step();
    }
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(SingletonTest, FindsTheInstanceOfTheLoadedScene) {
    Load("menu");
    GoldKeeper* found = GoldKeeper::Instance(engine);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), "Gold");
    EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Gold"));
    // A second call returns the same object.
    EXPECT_EQ(GoldKeeper::Instance(engine), found);
}

TEST_F(SingletonTest, MakesOneThatSurvivesSceneChangesWhenNoneIsLoaded) {
    Load("game");
    GoldKeeper* made = GoldKeeper::Instance(engine);
    ASSERT_NE(made, nullptr);
    // The new object is named after the type, and the type's name includes its namespace.
    EXPECT_EQ(made->gameObject().name(), "(anonymous namespace)::GoldKeeper (Singleton)");
    EXPECT_TRUE(
        log.Contains("[Singleton] An instance of (anonymous namespace)::GoldKeeper is "
                     "needed in the scene, so '(anonymous namespace)::GoldKeeper "
                     "(Singleton)' was created with DontDestroyOnLoad."));
    // Loading the scene again replaces all that belonged to it, so the same pointer afterwards
    // shows that the keeper does not live in that scene.
    Load("game");
    EXPECT_EQ(GoldKeeper::Instance(engine), made);
}

TEST_F(SingletonTest, TwoInstancesAreAnErrorAndTheFirstIsReturned) {
    Load("twice");
    GoldKeeper* found = GoldKeeper::Instance(engine);
    ASSERT_NE(found, nullptr);
    // The error is logged, yet a usable instance still comes back: the one the scene created
    // first.
    EXPECT_EQ(found->gameObject().name(), "Gold A");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[Singleton] Something went really wrong  - there should never be "
                             "more than 1 singleton! Reopenning the scene might fix it."));
}

TEST_F(SingletonTest, TheNextSceneInstanceIsFoundAfterTheFirstSceneUnloads) {
    Load("menu");
    ASSERT_NE(GoldKeeper::Instance(engine), nullptr);
    Load("game");  // the menu and its GoldKeeper go
    Load("menu");  // a second visit brings a new one
    GoldKeeper* second = GoldKeeper::Instance(engine);
    ASSERT_NE(second, nullptr);
    // The scene is compared, not the pointer, because a new object may be given the address of the
    // old one.
    EXPECT_EQ(&second->gameObject().scene(), engine.scenes().GetSceneByName("menu"));
    // Losing an instance to a scene change must not be taken for an application quit, which would
    // log a warning and give null from then on.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SingletonTest, AfterApplicationQuitNoneIsFoundOrMade) {
    Load("menu");
    engine.Quit();
    // The menu scene had a keeper, but after the quit null is returned regardless.
    EXPECT_EQ(GoldKeeper::Instance(engine), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Singleton] Instance '(anonymous namespace)::GoldKeeper' already "
                             "destroyed on application quit. Won't create again - returning "
                             "null."));
    // Nor was a replacement object made.
    EXPECT_EQ(engine.Find("(anonymous namespace)::GoldKeeper (Singleton)"), nullptr);
}

}  // namespace
