/*
 * Exercises the object model through a real Engine: objects and components are created, time is
 * moved on with Step or RunFor, and the outcome is read back. The tests cover references that go
 * empty after destruction, searches by type and name, the number of lifecycle calls, transform
 * parenting, and messages to root objects. Every test but the Euler one builds its own Engine, so
 * no objects carry over.
 */
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Shape : public Component {};
class Circle : public Shape {};
class Square : public Shape {};

TEST(Ref, ReadsEmptyOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    Engine engine;
    GameObject& object = engine.CreateGameObject("doomed");
    Ref<GameObject> objectRef(object);
    Ref<Shape> shapeRef(object.AddComponent<Circle>());
    Ref<Circle> asCircle = shapeRef.As<Circle>();
    // The 0.1 is a delay: the references still hold after a single Step, and read empty once
    // RunFor(0.2) has gone past it.
    engine.Destroy(object, 0.1f);
    engine.Step();
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(asCircle);
    engine.RunFor(0.2);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(shapeRef);
    EXPECT_EQ(asCircle.get(), nullptr);
}

TEST(Lookup, BaseClassFindsTheFirstSubclassInHierarchyOrder) {
    Engine engine;
    GameObject& first = engine.CreateGameObject("first");
    GameObject& hidden = first.CreateChild("hidden");
    hidden.SetActive(false);
    Square& hiddenSquare = hidden.AddComponent<Square>();
    GameObject& deep = first.CreateChild("visible").CreateChild("deep");
    Circle& circle = deep.AddComponent<Circle>();
    Square& later = engine.CreateGameObject("second").AddComponent<Square>();

    // The inactive square comes first in the hierarchy, so the default search passes over it and
    // goes down two levels to the circle before it gets to the second root.
    EXPECT_EQ(engine.FindObjectOfType<Shape>(), &circle);
    EXPECT_EQ(engine.FindObjectOfType<Shape>(true), &hiddenSquare);
    EXPECT_EQ(engine.FindObjectOfType<Square>(), &later);
    // Passing true counts the hidden square and the deep circle; the square under the other root
    // is outside this subtree.
    EXPECT_EQ(first.GetComponentsInChildren<Shape>(true).size(), 2u);
    EXPECT_EQ(engine.Find("deep"), &deep);
    EXPECT_EQ(engine.Find("hidden"), nullptr);
    EXPECT_EQ(first.transform().Find("visible/deep"), &deep.transform());
}

TEST(Lifecycle, InactiveObjectsWakeWhenActivatedAndStartOnce) {
    struct Probe : Component {
        int awake = 0, enable = 0, start = 0, disable = 0;
        void Awake() override { ++awake; }
        void OnEnable() override { ++enable; }
        void Start() override { ++start; }
        void OnDisable() override { ++disable; }
    };
    Engine engine;
    GameObject& object = engine.CreateGameObject("probe");
    object.SetActive(false);
    Probe& probe = object.AddComponent<Probe>();
    engine.Step();
    EXPECT_EQ(probe.awake, 0);
    object.SetActive(true);
    engine.Step();
    object.SetActive(false);
    object.SetActive(true);
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    engine.Step();
    // OnEnable runs at the first activation, the second SetActive(true) and SetEnabled(true),
    // which makes three; the two switches off in between make two OnDisable calls. Awake and Start
    // stay at one.
    EXPECT_EQ(probe.awake, 1);
    EXPECT_EQ(probe.enable, 3);
    EXPECT_EQ(probe.disable, 2);
    EXPECT_EQ(probe.start, 1);
}

TEST(Transform, ParentingKeepsOrResetsTheWorldPose) {
    Engine engine;
    Transform& parent = engine.CreateGameObject("parent").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = engine.CreateGameObject("child").transform();
    child.SetPosition({10, 0, 5});

    // Keeping the world pose under a parent scaled by 2 has to bring the child's local scale to
    // 0.5, so that lossyScale stays 1.
    child.SetParent(&parent, true);
    const Vector3 kept = child.position();
    EXPECT_NEAR(kept.x, 10, 1e-4);
    EXPECT_NEAR(kept.z, 5, 1e-4);
    EXPECT_NEAR(child.lossyScale().x, 1, 1e-5);

    Transform& other = engine.CreateGameObject("other").transform();
    other.SetLocalPosition({0, 0, 1});
    other.SetParent(&parent, false);
    // Local (0,0,1) turned 90° about Y and doubled: (2, 0, 0) from the parent.
    EXPECT_NEAR(other.position().x, 12, 1e-4);
    EXPECT_NEAR(other.position().z, 0, 1e-4);
    EXPECT_EQ(other.GetSiblingIndex(), 1u);
    other.SetAsFirstSibling();
    EXPECT_EQ(&parent.GetChild(0), &other);
}

TEST(Transform, EulerDegreesRoundTrip) {
    // X stays away from plus or minus 90 degrees, where Y and Z turn about the same axis and
    // cannot be told apart.
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {-80, 170, -10}, {10, -135, 179}};
    for (const Vector3& degrees : cases) {
        const Vector3 back = EulerAngles(Euler(degrees));
        EXPECT_NEAR(back.x, degrees.x, 1e-3);
        EXPECT_NEAR(back.y, degrees.y, 1e-3);
        EXPECT_NEAR(back.z, degrees.z, 1e-3);
    }
    // Y turns +Z toward +X.
    const Vector3 forward = Euler(0, 90, 0) * Vector3{0, 0, 1};
    EXPECT_NEAR(forward.x, 1, 1e-5);
}

TEST(Messages, ReachRootObjectsThatHandleThemAndSkipTheOthers) {
    Engine engine;
    struct Listener : Component {};
    Listener& listener = engine.CreateGameObject("listens").AddComponent<Listener>();
    engine.CreateGameObject("silent");
    int received = 0;
    listener.ReceiveMessage("OnSceneLoaded",
                            [&](const std::any& arg) { received += std::any_cast<int>(arg); });
    engine.scenes().GetActiveScene()->SendMessageToRoots("OnSceneLoaded", 7);
    engine.scenes().GetActiveScene()->SendMessageToRoots("OnPause");
    // A second delivery would add another 7, and OnPause, which has no handler here, must pass
    // without effect.
    EXPECT_EQ(received, 7);
}

}  // namespace
}  // namespace engine
