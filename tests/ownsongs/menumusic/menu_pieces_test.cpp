// The small pieces of the menus: the circle pulse, the loading label, the splash start.

#include "ownsongs/menumusic/circle_visualisation.h"
#include "ownsongs/menumusic/loading_text.h"
#include "ownsongs/menumusic/splash_scene_logic.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(CircleVisualisation, APulseGrowsToFullSizeThenSettlesAtTwoThirds) {
    engine::Engine engine;
    CircleVisualisation* circle = nullptr;
    engine.Build(
        [&] { circle = &engine.CreateGameObject("Circle").AddComponent<CircleVisualisation>(); });
    // Puts the circle at its resting size, so the pulse starts from where it should also end.
    circle->transform().SetLocalScale({0.66f, 0.66f, 0.66f});
    engine.Step();
    circle->AnimateIn();
    float largest = 0;
    // The peak is passed within the pulse, so the largest size is picked up frame by frame; at the
    // end the circle is already back at rest.
    for (int frame = 0; frame < 12; ++frame) {  // 0.2 s
        engine.Step();
        largest = std::max(largest, circle->transform().localScale().x);
    }
    EXPECT_FLOAT_EQ(largest, 1.0f);
    EXPECT_NEAR(circle->transform().localScale().x, 0.66f, 1e-4f);
    // A beat during the pulse starts it again.
    circle->AnimateIn();
    // Stops partway through the second pulse. The restart must still settle at the resting size
    // and not at the size it was interrupted at.
    engine.RunFor(0.03);
    circle->AnimateIn();
    engine.RunFor(0.2);
    EXPECT_NEAR(circle->transform().localScale().x, 0.66f, 1e-4f);
}

TEST(LoadingText, TheDotsGrowEveryHalfSecondOfRealTimeAndStartAgain) {
    engine::Engine engine;
    engine::ui::Text* label = nullptr;
    engine.Build([&] {
        engine::GameObject& object = engine.CreateGameObject("Loading");
        label = &object.AddComponent<engine::ui::Text>();
        object.AddComponent<LoadingText>();
    });
    engine.SetTimeScale(0);  // the label moves while the game is frozen
    std::vector<std::string> seen;
    // Five looks for four texts: the fifth shows the dots starting again.
    for (int tick = 0; tick < 5; ++tick) {
        // A frame comes before each look. This puts the looks slightly more than half a second
        // apart, but the few extra frames add up to far less than one change of the label.
        engine.Step();
        seen.push_back(label->text);
        engine.RunFor(0.5);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...",
                                              "Loading"}));
}

TEST(SplashSceneLogic, WhatFollowsTheSplashIsShownTwoSecondsAfterItsStart) {
    engine::Engine engine;
    engine::GameObject* next = nullptr;
    engine.Build([&] {
        next = &engine.CreateGameObject("Menu");
        // Starts inactive, so that being active later can only come from the splash.
        next->SetActive(false);
        // The target is set while the scene is being built, before the first frame in which the
        // splash could need it.
        engine.CreateGameObject("Splash").AddComponent<SplashSceneLogic>().scene = *next;
    });
    // The two looks at 1.9 and 2.1 s enclose the switch.
    engine.RunFor(1.9);
    EXPECT_FALSE(next->activeSelf());
    engine.RunFor(0.2);
    EXPECT_TRUE(next->activeSelf());
}

}  // namespace
