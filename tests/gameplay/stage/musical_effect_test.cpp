/*
 * Checks three reactions that depend on time: a MusicListener passing beats to the effect on its
 * own object, ParticlInfo's cooldown and delayed saving, and the scale punch of PlantsEffect. Each
 * test raises the beat or calls the component, then advances the engine and looks at the result.
 */
#include "gameplay/stage/musical_effect.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <gtest/gtest.h>

namespace {

class CountingEffect : public MusicalEffect {
  public:
    int played = 0;
    void PlayEffect() override { ++played; }
};

class MusicListenerTest : public ::testing::Test {
  protected:
    MusicListenerTest() {
        engine.Build([this] {
            engine::GameObject& object = engine.CreateGameObject("plant");
            effect = &object.AddComponent<CountingEffect>();
            listener = &object.AddComponent<MusicListener>();
            listener->visualizeMusic = &beat;
            info = &object.AddComponent<ParticlInfo>();
        });
        engine.Step();
    }
    // Declared before the engine so that it is destroyed after it: the listener holds a pointer to
    // this event.
    engine::Event<> beat;
    engine::Engine engine;
    CountingEffect* effect = nullptr;
    MusicListener* listener = nullptr;
    ParticlInfo* info = nullptr;
};

TEST_F(MusicListenerTest, BeatsCloserThanATenthOfASecondPlayOnce) {
    beat.Invoke();
    engine.RunFor(0.05);
    beat.Invoke();
    EXPECT_EQ(effect->played, 1);
    // The beat at 0.05 s was dropped; the next comes at 0.25 s and counts.
    engine.RunFor(0.2);
    beat.Invoke();
    EXPECT_EQ(effect->played, 2);
}

TEST_F(MusicListenerTest, BandCoolsDownForAThirdOfASecond) {
    info->cdOff = false;
    info->SetupVis();
    engine.RunFor(0.3);
    EXPECT_FALSE(info->cdOff);
    engine.RunFor(0.1);
    EXPECT_TRUE(info->cdOff);
    info->SaveAverageFreq(0.8f);
    EXPECT_EQ(info->lastSavedFreq, 0) << "a frame later";
    engine.Step();
    engine.Step();
    EXPECT_FLOAT_EQ(info->lastSavedFreq, 0.8f);
}

TEST(PlantsEffect, PunchEndsOnTheStartingScale) {
    engine::Engine engine;
    PlantsEffect* plant = nullptr;
    engine.Build([&] { plant = &engine.CreateGameObject("plant").AddComponent<PlantsEffect>(); });
    // A scale other than 1 shows that the punch returns to the plant's own scale.
    plant->transform().SetLocalScale({2, 2, 2});
    plant->PlayEffect();
    engine.Step();
    engine.Step();
    EXPECT_NE(plant->transform().localScale(), (engine::Vector3{2, 2, 2}));
    engine.RunFor(0.15);
    // Compared exactly: a small remainder would add up over many beats.
    EXPECT_EQ(plant->transform().localScale(), (engine::Vector3{2, 2, 2}));
}

}  // namespace
