/*
 * Checks how player data moves between a UserData object and the preference store: defaults,
 * limits, saving, reset, song claims and the shared instance. The fixture opens a scoped store and
 * an engine for each test. Tests write through the setters and Save, or straight into the store,
 * and then read back through a new UserData or the raw keys. Reopening the store in between
 * separates what was saved from what was merely held in memory.
 */
#include "core/catalogue/user_data.h"

#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace Kivomar::Framework;
using engine::Preferences;

SongPtr Song(const char* id) {
    auto song = std::make_shared<SongData>();
    song->SetId(id);
    return song;
}

class UserDataTest : public ::testing::Test {
  protected:
    // Runs the claim routine to its end, as the song list state does.
    void Claim(UserData& user, const char* id, int amount) {
        holder.StartCoroutine(user.ClaimSongAdsReward(Song(id), "reward", amount));
        // The claim is a coroutine that advances with the engine's frames, so its outcome is read
        // after these two have run.
        engine.RunFrames(2);
    }
    // Members are built in this order and destroyed in reverse, so the store is open before the
    // engine starts and closes after it ends; holder needs the engine to exist already.
    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
    engine::Component& holder = engine.CreateGameObject("holder").AddComponent<engine::Component>();
};

TEST_F(UserDataTest, AnEmptyStoreGivesTheDefaults) {
    const UserData user;
    EXPECT_EQ(user.Skin(), "pack01");
    EXPECT_EQ(user.TutorialStep(), 0);
    EXPECT_EQ(user.CurrentLevel(), 0);
    EXPECT_EQ(user.MaxLevel(), 0);
    EXPECT_TRUE(user.IsSoundOn());
    EXPECT_TRUE(user.IsMusicOn());
    // With nothing stored the tutorial counts as completed, although its step reads 0.
    EXPECT_TRUE(user.IsCompletedTutorial());
    EXPECT_EQ(user.CurrentSong(), nullptr);
}

TEST_F(UserDataTest, TheCurrentLevelStopsAtSixteenAndRaisesTheHighest) {
    UserData user;
    struct Case {
        int set;
        int current;
        int max;
    };
    // The cases share one user, so their order matters: 20 is cut to 16 and lifts the highest to
    // 16, then 3 lowers the current level while the highest stays at 16.
    for (const Case& c : {Case{20, 16, 16}, Case{3, 3, 16}, Case{16, 16, 16}}) {
        user.SetCurrentLevel(c.set);
        EXPECT_EQ(user.CurrentLevel(), c.current) << c.set;
        EXPECT_EQ(user.MaxLevel(), c.max) << c.set;
    }
}

TEST_F(UserDataTest, SavedValuesComeBackAfterARestart) {
    {
        // The inner scope ends this object before the store is reopened, so the second one can
        // take its values from the store alone.
        UserData user;
        user.SetSkin("pack03");
        user.SetTutorialStep(2);
        user.SetCurrentLevel(5);
        user.SetIsSoundOn(false);
        user.SetIsMusicOn(false);
        user.Save();
    }
    prefs.Reopen();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("snd_on", -1), 0);  // switches are stored as 1 or 0
    const UserData user;
    EXPECT_EQ(user.Skin(), "pack03");
    EXPECT_EQ(user.TutorialStep(), 2);
    EXPECT_EQ(user.CurrentLevel(), 5);
    EXPECT_EQ(user.MaxLevel(), 5);
    EXPECT_FALSE(user.IsSoundOn());
    EXPECT_FALSE(user.IsMusicOn());
}

TEST_F(UserDataTest, AStoredSwitchOfZeroOrLessReadsAsOff) {
    for (int stored : {0, -3}) {
        // The switches are written before the object is made. 0 and -3 read as off and 2 as on, so
        // it is the sign that counts, not equality with 1.
        Preferences::SetInt("snd_on", stored);
        Preferences::SetInt("music_on", 2);
        const UserData user;
        EXPECT_FALSE(user.IsSoundOn()) << stored;
        EXPECT_TRUE(user.IsMusicOn()) << stored;
    }
}

TEST_F(UserDataTest, AClaimOfZeroCountsAndALaterClaimReplacesIt) {
    UserData user;
    // No claim is nullopt, which differs from a claim whose amount is 0.
    EXPECT_EQ(user.GetClaim("song_saltwind"), std::nullopt);
    Claim(user, "song_saltwind", 0);
    EXPECT_EQ(user.GetClaim("song_saltwind"), 0);
    Claim(user, "song_saltwind", 5);
    EXPECT_EQ(user.GetClaim("song_saltwind"), 5);
}

TEST_F(UserDataTest, ResetLeavesOnlyTheSixDefaultsOnceSavedAndKeepsClaimsAndSong) {
    UserData user;
    user.SetSkin("pack02");
    user.Save();
    // These two keys are written past UserData, to show that Reset clears the whole store and not
    // just its own values.
    Preferences::SetInt("LEVEL_3", 2);
    Preferences::SetInt("Gold", 500);
    Preferences::Save();
    Claim(user, "song_saltwind", 1);
    user.SetCurrentSong(Song("song_orbix"));

    user.Reset();
    user.Save();
    std::set<std::string> keys;
    // Collecting into a sorted set makes the comparison independent of the order in which the keys
    // were written.
    for (const auto& [key, value] : Preferences::WrittenKeys())
        keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"cur_level", "max_level", "music_on", "skin", "snd_on",
                                           "tutorial"}));
    prefs.Reopen();
    for (const char* gone : {"LEVEL_3", "Gold"})
        EXPECT_FALSE(Preferences::HasKey(gone)) << gone;
    EXPECT_EQ(Preferences::GetString("skin"), "pack01");
    EXPECT_EQ(Preferences::GetInt("snd_on"), 1);
    EXPECT_EQ(user.GetClaim("song_saltwind"), 1);
    EXPECT_EQ(user.CurrentSong()->Id(), "song_orbix");
}

TEST_F(UserDataTest, GetInstanceIsTheLatestUserDataAndNeverAGoneOne) {
    auto first = std::make_unique<UserData>();
    EXPECT_EQ(&UserData::getInstance(), first.get());
    {
        const UserData second;
        EXPECT_EQ(&UserData::getInstance(), &second);
    }
    first.reset();
    // With no live object left, the call makes one, and the next call returns that same one.
    UserData& made = UserData::getInstance();  // neither of the two, which are gone
    EXPECT_EQ(made.Skin(), "pack01");
    EXPECT_EQ(&UserData::getInstance(), &made);
}

TEST(PlayerData, KeepsTheSavedSongIndex) {
    engine::ScopedTestPreferences prefs;
    EXPECT_EQ(PlayerData::GetSavedSongId(), 0);
    PlayerData::UpdateSavedSongId(4);
    EXPECT_EQ(Preferences::GetInt("SavedSongId"), 4);
    EXPECT_EQ(PlayerData::GetSavedSongId(), 4);
}

}  // namespace
