/*
 * Checks that a scene installer finds components in the scene being loaded, binds them and injects
 * them into the components that ask for them. Load registers a scene with the installer on its
 * first object, requests the load and runs one step. Injection has happened by then, so the tests
 * keep pointers to the components they create and inspect them afterwards. The fixture's engine
 * outlives the test body and keeps those pointers valid.
 */
#include "platform/di/scene_installer.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

namespace engine::di {
namespace {

class Score : public Component {};
class Spawner : public Component {};
class Missing : public Component {};

// Records what it received and whether that was in place by its Awake.
class Consumer : public Component, public Injectable {
  public:
    Ref<Score> score;
    Ref<Spawner> spawner;
    bool hadScoreAtAwake = false;
    void Inject(const Container& container) override {
        // Resolve logs an error when nothing is bound, while TryResolve just gives null. The error
        // count in the missing-binding test depends on this difference.
        score = container.Resolve<Score>();
        spawner = container.TryResolve<Spawner>();
    }
    // Taken at Awake because the reference alone would look the same afterwards if injection had
    // come too late.
    void Awake() override { hadScoreAtAwake = static_cast<bool>(score); }
};

class GameInstaller : public SceneInstaller {
  protected:
    void InstallBindings() override {
        BindFromHierarchy<Score>();
        BindFromHierarchyIfPresent<Spawner>();
    }
};

class StrictInstaller : public SceneInstaller {
  protected:
    // No scene here contains a Missing, so this binding is bound to fail.
    void InstallBindings() override { BindFromHierarchy<Missing>(); }
};

class SceneInstallerTest : public testing::Test {
  protected:
    // Builds a scene the way scene builders do: the installer first, then the rest.
    template <class Installer>
    Scene& Load(const std::function<void(Scene&)>& fill) {
        // The builder is stored and run later by the load, so it keeps its own copy of fill. What
        // fill itself captures by reference are locals of the test, which outlive the load.
        engine.scenes().Register("game", 3, [fill](Scene& scene) {
            scene.CreateGameObject("Installer").AddComponent<Installer>();
            fill(scene);
        });
        engine.scenes().LoadSceneAsync("game");
        // The asynchronous load has to be finished within this single step, since the scene
        // pointer is dereferenced right after it.
        engine.Step();
        return *engine.scenes().GetSceneByName("game");
    }

    Engine engine;
};

TEST_F(SceneInstallerTest, InjectsBindingsFromInactiveObjectsBeforeAwake) {
    Consumer* consumer = nullptr;
    Score* score = nullptr;
    Load<GameInstaller>([&](Scene& scene) {
        // The consumer is created before the Score it needs, so binding has to wait until the
        // whole scene is built.
        consumer = &scene.CreateGameObject("Player").AddComponent<Consumer>();
        GameObject& hud = scene.CreateGameObject("Hud");
        hud.SetActive(false);
        // Bar itself is active and only its parent is not, so the search must go below inactive
        // objects.
        score = &hud.CreateChild("Bar").AddComponent<Score>();
    });
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(consumer->score.get(), score);
    EXPECT_TRUE(consumer->hadScoreAtAwake);
    EXPECT_EQ(consumer->spawner.get(), nullptr) << "an optional binding may be absent";
}

TEST_F(SceneInstallerTest, InactiveComponentsAreInjectedToo) {
    Consumer* sleeper = nullptr;
    Load<GameInstaller>([&](Scene& scene) {
        scene.CreateGameObject("Score").AddComponent<Score>();
        GameObject& template_ = scene.CreateGameObject("Template");
        template_.SetActive(false);
        sleeper = &template_.AddComponent<Consumer>();
    });
    EXPECT_TRUE(sleeper->score);
}

TEST_F(SceneInstallerTest, MissingBindingLogsOneLineNamingTheType) {
    LogCapture capture;
    Consumer* consumer = nullptr;
    Load<StrictInstaller>([&](Scene& scene) {
        consumer = &scene.CreateGameObject("Player").AddComponent<Consumer>();
    });
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "cannot bind engine::di::(anonymous namespace)::Missing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "scene \"game\""));
    // Consumer asks for Score, which this installer never bound: a wiring mistake, logged.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nothing is bound as"));
    // One error comes from the failed binding and one from resolving Score. The equally unbound
    // Spawner adds none, being optional.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_FALSE(consumer->score);
}

TEST(Container, BoundComponentThatDiesResolvesToNull) {
    Engine engine;
    GameObject& object = engine.CreateGameObject("Score");
    Container container;
    container.Bind<Score>(&object.AddComponent<Score>());
    ASSERT_NE(container.Resolve<Score>(), nullptr);
    // The object goes away during the step, not at this call. The binding must neither keep the
    // component alive nor hand out a dangling pointer.
    engine.Destroy(object);
    engine.Step();
    EXPECT_EQ(container.TryResolve<Score>(), nullptr);
}

}  // namespace
}  // namespace engine::di
