// The backdrop's fade and the area decorations' turns.

#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "progression/menu_camera/bg_animation.h"
#include "progression/menu_camera/decorate_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::GameObject;

// Covers two parts of the menu scene: a backdrop that fades in and then reveals another object,
// and a manager that fills areas with decorations each time it is enabled. Both tests build their
// object inactive, fill its fields and only then activate it. Named makes prefabs that build
// nothing, so decorations are told apart by name alone.
engine::Prefab Named(std::string name) {
    return {std::move(name), [](GameObject&) {}};
}

std::vector<std::string> Names(const std::vector<engine::Prefab>& list) {
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const engine::Prefab& prefab : list)
        names.push_back(prefab.name);
    return names;
}

std::string ChildName(const DecorateManager& manager, size_t area) {
    const GameObject& at = manager.Area[area]->gameObject();
    // An area should hold one decoration. Any other count is returned in brackets, so a failed
    // comparison shows how many there were.
    return at.childCount() == 1 ? at.child(0).name() : "(" + std::to_string(at.childCount()) + ")";
}

TEST(BGAnimationTest, ItFadesInOnRealTimeThenRevealsTheRest) {
    engine::Engine engine;
    engine.SetTimeScale(0);  // a frozen game does not hold it back
    GameObject& root = engine.CreateGameObject("Backdrop");
    root.SetActive(false);
    auto& backdrop = root.AddComponent<BGAnimation>();
    backdrop.image = root.AddComponent<engine::ui::Image>();
    GameObject& rest = engine.CreateGameObject("Rest");
    backdrop.rest = rest;
    root.SetActive(true);
    engine.Step();
    EXPECT_FALSE(rest.activeSelf());
    EXPECT_LT(backdrop.image->color.a, 0.2f);
    engine.RunFor(0.5);
    // The fade ends at an alpha of 0.7, not at full opacity.
    EXPECT_NEAR(backdrop.image->color.a, 0.7f, 1e-4f);
    EXPECT_TRUE(rest.activeSelf());
}

TEST(DecorateManagerTest, EachEnableShowsTheNextTwoWallsAndTwoDifferentFloors) {
    engine::Engine engine;
    engine::Random::InitState(7);
    GameObject& root = engine.CreateGameObject("Decorations");
    root.SetActive(false);
    auto& manager = root.AddComponent<DecorateManager>();
    manager.Wall = {Named("A"), Named("B"), Named("C")};
    manager.Floor = {Named("F1"), Named("F2"), Named("F3"), Named("F4")};
    for (int area = 0; area < 4; ++area)
        manager.Area.push_back(root.CreateChild("Area" + std::to_string(area)).transform());
    root.SetActive(true);
    engine.Step();
    EXPECT_EQ(ChildName(manager, 2), "A");
    EXPECT_EQ(ChildName(manager, 3), "B");
    // Two walls are shown but the list turns by only one, so B, second now, comes first at the
    // next enable.
    EXPECT_EQ(Names(manager.Wall), (std::vector<std::string>{"B", "C", "A"}));
    // The floors are drawn at random, so the test asks only that the two differ.
    EXPECT_NE(ChildName(manager, 0), ChildName(manager, 1));
    root.SetActive(false);
    engine.Step();
    for (size_t area = 0; area < 4; ++area)
        EXPECT_EQ(ChildName(manager, area), "(0)") << "disabling takes every decoration away";
    root.SetActive(true);
    engine.Step();
    EXPECT_EQ(ChildName(manager, 2), "B");
    EXPECT_EQ(ChildName(manager, 3), "C");
    // Drawing floors must not use up the list.
    EXPECT_EQ(manager.Floor.size(), 4u);
}

}  // namespace
