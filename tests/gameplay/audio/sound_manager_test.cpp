/*
 * Checks when an effect asked for through SoundPlayer is heard from the SoundManager that survives
 * in an engine. The fixture builds two managers and a player in its own engine and steps once; the
 * tests then watch the first manager's audio source.
 */
#include "gameplay/audio/sound_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class SoundManagerTest : public ::testing::Test {
  protected:
    engine::ScopedTestPreferences preferences;
    SoundManagerTest() {
        auto clip = std::make_shared<engine::audio::AudioClip>();
        // One second of silence, 8000 samples at 8000 Hz. No test steps the engine after a play,
        // so the clip cannot run out before isPlaying is read.
        clip->channels = 1;
        clip->frequency = 8000;
        clip->samples.assign(8000, 0.0f);
        engine.Build([&] {
            first = &engine.CreateGameObject("sounds").AddComponent<SoundManager>();
            // With one clip, index 0 is the only effect that exists.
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

TEST_F(SoundManagerTest, PlaysOnlyKnownEffects) {
    player->playSfx(3);
    EXPECT_FALSE(first->m_audioSource->isPlaying()) << "no such effect";
    player->playSfx(0);
    EXPECT_TRUE(first->m_audioSource->isPlaying());
}

// The player's sound switch as the settings screen stores it: on above 0, and on before it was
// ever stored.
TEST_F(SoundManagerTest, PlaysOnlyWithThePlayersSoundSettingOn) {
    struct Case {
        std::optional<int> stored;
        bool plays;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{-1, false},
                          Case{2, true}}) {
        engine::Preferences::DeleteAll();
        if (c.stored) engine::Preferences::SetInt("snd_on", *c.stored);
        // Without the stop, a sound started by the case before would still be playing and break
        // the cases that expect silence.
        first->m_audioSource->Stop();
        player->playSfx(0);
        EXPECT_EQ(first->m_audioSource->isPlaying(), c.plays) << c.stored.value_or(99);
    }
}

}  // namespace
