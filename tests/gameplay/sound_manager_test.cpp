/*
 * Checks that a second SoundManager gives way to the first, and that an effect plays only for a
 * known index and with the sound setting on. The fixture builds both managers and a SoundPlayer in
 * one engine; the tests ask the player and read the first manager's audio source, so a request has
 * to travel through the shared instance.
 */
#include "gameplay/sound_manager.h"
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

namespace {

class SoundManagerTest : public ::testing::Test {
  protected:
    SoundManagerTest() {
        auto clip = std::make_shared<engine::audio::AudioClip>();
        clip->channels = 1;
        clip->frequency = 8000;
        clip->samples.assign(8000, 0.0f);
        engine.Build([&] {
            first = &engine.CreateGameObject("sounds").AddComponent<SoundManager>();
            // One clip makes 0 the only valid effect index.
            first->m_clips = {clip};
            engine.CreateGameObject("second sounds").AddComponent<SoundManager>();
            player = &engine.CreateGameObject("player").AddComponent<SoundPlayer>();
        });
        engine.Step();
    }
    engine::Engine engine;
    SoundManager* first = nullptr;
    SoundPlayer* player = nullptr;
};

TEST_F(SoundManagerTest, OneInstanceOutlivesTheRest) {
    EXPECT_EQ(engine.FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(SoundManager::getInstance(engine), first);
}

TEST_F(SoundManagerTest, PlaysKnownEffectsOnlyWithTheSoundOn) {
    player->playSfx(3);
    EXPECT_FALSE(first->m_audioSource->isPlaying()) << "no such effect";
    bool on = false;
    // `on` is captured by reference, so changing the local switches the setting without replacing
    // the callback.
    first->soundOn = [&on] { return on; };
    player->playSfx(0);
    EXPECT_FALSE(first->m_audioSource->isPlaying()) << "the sound setting is off";
    on = true;
    player->playSfx(0);
    EXPECT_TRUE(first->m_audioSource->isPlaying());
}

}  // namespace
