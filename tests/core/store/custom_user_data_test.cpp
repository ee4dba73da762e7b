/*
 * Checks the player data that CustomUserData keeps through static functions in the preference
 * store: gold, days, and lists of names held as one string with a comma before each name. Each
 * test has preferences of its own, and the static state is reset around it. Several tests pin down
 * exact stored text and the moment an event is raised, because callers can observe both.
 */
#include "core/store/custom_user_data.h"

#include "platform/engine/preference_store.h"
#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/common/stored_preference.h"

#include <gtest/gtest.h>

namespace {

class CustomUserDataTest : public ::testing::Test {
  protected:
    void SetUp() override { CustomUserData::ResetStaticState(); }
    // The static events outlive a test, while the handlers subscribed here refer to its local
    // variables, so nothing may carry over to the next test.
    void TearDown() override { CustomUserData::ResetStaticState(); }
    engine::ScopedTestPreferences prefs;
};

TEST_F(CustomUserDataTest, FreshStoreHoldsNothing) {
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 0);
    EXPECT_EQ(CustomUserData::GetAllUnlockedSkins(), "");
    EXPECT_EQ(CustomUserData::GetUnlockedPaintings(), "");
    EXPECT_EQ(CustomUserData::TutorialCompleted(), 0);
    EXPECT_TRUE(CustomUserData::CheckIfTheSongIsLocked("Orbix"));
}

TEST_F(CustomUserDataTest, UnlockingAPaintingTwiceChangesNothingTheSecondTime) {
    int raised = 0;
    // Starts as true, so a handler that is not called fails the check below. The second raise, the
    // one for "b", leaves the final value.
    bool listedWhenRaised = true;
    CustomUserData::paintingUnlocked.Subscribe([&](const std::shared_ptr<engine::Texture2D>&) {
        ++raised;
        listedWhenRaised = CustomUserData::CheckIfArtUnlocked("b");
    });
    CustomUserData::UnlockPainting("a", nullptr);
    CustomUserData::UnlockPainting("b", nullptr);
    CustomUserData::UnlockPainting("a", nullptr);
    // The third call finds "a" in the list: it neither appends nor raises the event.
    EXPECT_EQ(CustomUserData::GetUnlockedPaintings(), ",a,b");
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(listedWhenRaised);  // raised before the list is written
    EXPECT_EQ(CustomUserData::GetGalleryUnlockNumber(), 2);
}

TEST_F(CustomUserDataTest, MembershipIsASubstringTest) {
    CustomUserData::UnlockPainting("Sunset", nullptr);
    // The stored list ",Sunset" contains "Sun", so part of a listed name reads as listed too.
    EXPECT_TRUE(CustomUserData::CheckIfArtUnlocked("Sun"));
    CustomUserData::AddCompletedArt("Sunset");
    CustomUserData::AddCompletedArt("Sunset");
    // Completed arts are appended without a membership check, unlike the songs below, where the
    // repeat is dropped.
    EXPECT_EQ(CustomUserData::GetStringAllCompletedArts(), ",Sunset,Sunset");
    CustomUserData::SaveSongUnlocked("Orbix");
    CustomUserData::SaveSongUnlocked("Orbix");
    EXPECT_EQ(CustomUserData::GetAllSavedSongs(), ",Orbix");
}

TEST_F(CustomUserDataTest, GoldGoesDownOnlyByWhatIsAddedAndTellsListeners) {
    int told = 0;
    CustomUserData::addingGold.Subscribe([&] { ++told; });
    CustomUserData::AddGoldNumber(120);
    CustomUserData::AddGoldNumber(-50);
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 70);
    // The static field follows the stored value: 120 - 50 = 70. Listeners are told of the decrease
    // as well.
    EXPECT_EQ(CustomUserData::gold, 70);
    EXPECT_EQ(told, 2);
}

TEST_F(CustomUserDataTest, CountersStopAtTheirLimitsWhateverTheStoreHolds) {
    struct Case {
        std::int32_t stored, added, sum;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit an int literal.
    // In the third case the sum would be 2147483700, past the maximum, so it stops at 2147483647.
    const Case cases[] = {{2147483647, 10, 2147483647},
                          {-2147483647 - 1, -10, -2147483647 - 1},
                          {2147483600, 100, 2147483647},
                          {120, -50, 70}};
    for (const Case& c : cases) {
        // Written straight to the store, past the static field: each sum must start from the
        // stored value and not from the previous case's gold.
        engine::Preferences::SetInt("Gold", c.stored);
        CustomUserData::AddGoldNumber(c.added);
        EXPECT_EQ(CustomUserData::GetGoldNumber(), c.sum) << c.stored << " + " << c.added;
    }
}

TEST_F(CustomUserDataTest, DaysAreFlushedAtOnce) {
    CustomUserData::AddDaysNumber(2);
    // Read the file as another program would, while the store is still open: closing it would
    // flush anyway.
    EXPECT_EQ(test_common::StoredPreference(prefs.Directory() / engine::PreferenceStore::kFileName,
                                            "days"),
              "2");
}

}  // namespace
