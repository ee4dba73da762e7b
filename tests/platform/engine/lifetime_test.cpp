// Callbacks that change the hierarchy they are called from: activation and destruction walks
// must survive components and objects being added, moved or created under them.

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine {
namespace {

// Counts its lifecycle callbacks and can run a planted action from inside three of them. The
// action receives the probe itself, which lets a test change the hierarchy at the moment the
// engine is walking it.
class Probe : public Component {
  public:
    int enables = 0, disables = 0, destroys = 0, updates = 0;
    // Each runs once, on the callback it is named after.
    std::function<void(Probe&)> onSecondEnable, onDisable, onDestroy;

    void OnEnable() override {
        // The first enable happens while the component is being added, before a test can plant
        // anything. The second is the one caused by reactivating the object.
        if (++enables == 2) RunOnce(onSecondEnable);
    }
    void OnDisable() override {
        ++disables;
        RunOnce(onDisable);
    }
    void OnDestroy() override {
        ++destroys;
        RunOnce(onDestroy);
    }
    void Update() override { ++updates; }

  private:
    void RunOnce(std::function<void(Probe&)>& call) {
        // The slot is emptied before the action runs, so a callback that fires again during it
        // does not run it twice. The local copy also keeps the function alive until it returns.
        if (auto run = std::exchange(call, nullptr)) run(*this);
    }
};

void AddHelpers(GameObject& object) {
    // Takes an object from WithProbes from four components to twelve, more than one doubling of
    // its storage would hold, so a walk that keeps iterators into a vector would be left with
    // stale ones.
    for (int i = 0; i < 8; ++i)
        object.AddComponent<Probe>();
}

// Four components each (the transform and three probes), as a grown vector holds them.
GameObject& WithProbes(GameObject& object) {
    for (int i = 0; i < 3; ++i)
        object.AddComponent<Probe>();
    return object;
}

TEST(ActivationWalk, SurvivesOnEnableOrOnDisableChangingTheHierarchy) {
    struct Case {
        const char* name;
        bool onDisable;  // else on the second OnEnable
        std::function<void(Probe&)> change;
    };
    const Case cases[] = {
        {"adds helpers to its object", false, [](Probe& p) { AddHelpers(p.gameObject()); }},
        {"adds helpers while going inactive", true, [](Probe& p) { AddHelpers(p.gameObject()); }},
        {"creates children of its parent", false,
         [](Probe& p) {
             // Grows the parent's list of children from two to ten while the walk is going through
             // that list.
             for (int i = 0; i < 8; ++i)
                 p.gameObject().parent()->CreateChild("sibling").AddComponent<Probe>();
         }},
        {"moves itself to the root", false, [](Probe& p) { p.transform().SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject& parent = engine.CreateGameObject("parent");
        GameObject& first = WithProbes(parent.CreateChild("first"));
        GameObject& second = WithProbes(parent.CreateChild("second"));
        // Filled before any change is made, so the probes that were there from the start can be
        // held to exact counts, apart from those added during the walk.
        std::vector<Ref<Probe>> original;
        for (GameObject* object : {&first, &second}) {
            for (Probe* probe : object->GetComponents<Probe>())
                original.emplace_back(probe);
        }
        // The first probe of the first child makes the change, so the rest of its object and the
        // whole second child are still to be visited.
        Probe& changer = *first.GetComponent<Probe>();
        (c.onDisable ? changer.onDisable : changer.onSecondEnable) = c.change;

        // This call triggers the onDisable changes, and the next one the changes made on the
        // second OnEnable.
        parent.SetActive(false);
        parent.SetActive(true);
        engine.Step();

        for (const Ref<Probe>& probe : original) {
            // One enable from creation and one from reactivation. A probe skipped by the disturbed
            // walk would show fewer, one visited twice would show more.
            EXPECT_EQ(probe->enables, 2);
            EXPECT_EQ(probe->disables, 1);
        }
        // Covers the probes added in mid-walk as well. Exactly one update in one step means that
        // each was entered into the update pass, and entered just once.
        for (Probe* probe : engine.FindObjectsOfType<Probe>()) {
            EXPECT_GE(probe->enables, 1) << probe->name();
            EXPECT_EQ(probe->updates, 1) << probe->name();
        }
    }
}

// A rect transform is a Transform subclass: adding one replaces the plain transform.
class RectLike : public Transform {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(ReplacedTransform, LeavesTheUpdatePassAfterTheObjectWasWoken) {
    struct Case {
        const char* name;
        std::function<void(Engine&, GameObject&)> wake;
    };
    // Three ways to disturb an object that still has its plain transform. The transform is
    // replaced after each of them, and the step that follows must update the new one.
    const Case cases[] = {
        {"deactivated and activated",
         [](Engine&, GameObject& o) {
             o.SetActive(false);
             o.SetActive(true);
         }},
        {"reparented",
         [](Engine& e, GameObject& o) {
             o.transform().SetParent(&e.CreateGameObject("p").transform());
         }},
        {"kept across loads", [](Engine& e, GameObject& o) { e.DontDestroyOnLoad(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject& panel = engine.CreateGameObject("panel");
        // Set on the plain transform, so finding y = 2 on the replacement shows that the local
        // position was carried over.
        panel.transform().SetLocalPosition({1, 2, 3});
        c.wake(engine, panel);
        RectLike& rect = panel.AddComponent<RectLike>();
        engine.Step();
        EXPECT_EQ(&panel.transform(), &rect);
        EXPECT_EQ(rect.localPosition().y, 2);
        EXPECT_EQ(rect.updates, 1);
    }
}

TEST(DestroyNow, DestroysWhatItsOwnCallbacksAddToTheDyingObject) {
    struct Case {
        const char* name;
        bool onDestroy;  // else OnDisable
        std::function<GameObject&(Probe&)> where;
    };
    // The explicit return type is needed, because a lambda without it would return the GameObject
    // by value instead of by reference.
    const Case cases[] = {
        {"OnDisable adds a component", false,
         [](Probe& p) -> GameObject& { return p.gameObject(); }},
        {"OnDestroy adds a component", true,
         [](Probe& p) -> GameObject& { return p.gameObject(); }},
        {"OnDestroy adds a child", true,
         [](Probe& p) -> GameObject& { return p.gameObject().CreateChild("late"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject& dying = engine.CreateGameObject("dying");
        Probe& probe = dying.AddComponent<Probe>();
        Ref<Probe> added;
        // Receives the counts from inside the added probe's own OnDestroy, since the probe no
        // longer exists when the assertions run. Probe counts before it runs the action, so the
        // current call is already included in destroys.
        struct Seen {
            int enables = 0, disables = 0, destroys = 0;
        } seen;
        (c.onDestroy ? probe.onDestroy : probe.onDisable) = [&](Probe& p) {
            added = &c.where(p).AddComponent<Probe>();
            added->onDestroy = [&](Probe& a) { seen = {a.enables, a.disables, a.destroys}; };
        };
        engine.Destroy(dying);
        // Destruction waits for the end of a frame. The counts must still be right after one more
        // frame has passed.
        engine.RunFrames(2);
        // The reference reads as null once the late component is destroyed, so an added component
        // that outlived its object would be caught here.
        EXPECT_FALSE(added);
        EXPECT_EQ(seen.enables, 1);
        EXPECT_EQ(seen.disables, 1);
        EXPECT_EQ(seen.destroys, 1);
    }
}

TEST(DestroyNowDeathTest, ACallbackCannotMoveAChildOutOfTheDyingObject) {
#ifdef NDEBUG
    // The expected death comes from an assert, which NDEBUG compiles out.
    GTEST_SKIP() << "asserts are off";
#endif
    auto moveChildOut = [] {
        Engine engine;
        GameObject& parent = engine.CreateGameObject("parent");
        GameObject& child = parent.CreateChild("child");
        child.AddComponent<Probe>();
        // The child is pulled out from inside the parent's OnDestroy, when the parent is already
        // being torn down. Were that allowed, the child could escape the destruction that covers
        // it.
        parent.AddComponent<Probe>().onDestroy = [&](Probe&) {
            child.transform().SetParent(nullptr);
        };
        engine.Destroy(parent);
        engine.Step();
    };
    // The lambda runs in a child process, so the abort does not end the test run. The text is a
    // pattern that the process's error output has to match, which rules out a crash for some other
    // reason.
    EXPECT_DEATH(moveChildOut(), "dying");
}

}  // namespace
}  // namespace engine
