/*
 * Checks that the settings getters correct bad stored values as they read them: first the defaults
 * of an unset store, then values written straight into the preferences, past any check a setter
 * might make.
 */
#include "gameplay/settings/player_settings.h"
#include "gameplay/settings/timing_offsets.h"
#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Preferences;

// A store edited by hand, or by an older game, reads as the nearest thing the screen offers.
TEST(PlayerSettings, StoredValuesOutsideWhatIsOfferedReadAsTheNearestAllowed) {
    engine::ScopedTestPreferences preferences;
    EXPECT_FLOAT_EQ(player_settings::MusicVolume(), 1.0f) << "unset";
    EXPECT_TRUE(player_settings::VSync());
    EXPECT_EQ(player_settings::FrameCap(), 60);
    EXPECT_EQ(player_settings::Window(), (player_settings::WindowSize{1280, 720}));
    EXPECT_EQ(timing_offsets::AudioMs(), 0);

    // Volumes and offsets clamp to their range, so 301 reads as 300. NaN needs its own care, since
    // it fails every comparison and slips through a plain clamp. The window size is judged as a
    // pair.
    Preferences::SetFloat("MusicVolume", 3.5f);
    Preferences::SetFloat("EffectsVolume", std::nanf(""));
    Preferences::SetInt("FrameCap", 75);
    Preferences::SetInt("WindowWidth", 1600);
    Preferences::SetInt("WindowHeight", 1000);
    Preferences::SetInt("AudioOffsetMs", -4000);
    Preferences::SetInt("VisualOffsetMs", 301);
    EXPECT_FLOAT_EQ(player_settings::MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(player_settings::EffectsVolume(), 0.0f);
    EXPECT_EQ(player_settings::FrameCap(), 60);
    EXPECT_EQ(player_settings::Window(), (player_settings::WindowSize{1280, 720}));
    EXPECT_EQ(timing_offsets::AudioMs(), -300);
    EXPECT_EQ(timing_offsets::VisualMs(), 300);
}

}  // namespace
