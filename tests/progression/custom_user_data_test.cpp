/*
 * These tests run the progression store's static functions against a temporary preference store
 * and check the totals, the comma-separated lists and the events that come out. The fixture resets
 * the static state around each test, so neither counters nor subscribers are meant to pass from
 * one test to the next. Most checks read back through the same class, while the flush test opens
 * the store's SQLite file on its own connection to see what has reached the disk.
 */
#include "progression/custom_user_data.h"

#include "platform/engine/preference_store.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scoped_test_preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace {

// The integer under `key` in the store file, as another program reading it sees it; -1 when
// absent.
std::int64_t StoredInt(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    std::int64_t value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // Parameter indexes in SQLite start at 1, and a length of -1 means the text is read up to
        // its terminating zero. SQLITE_STATIC makes no copy of the key, which is fine because the
        // key outlives the statement.
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
        // With no matching row the step returns SQLITE_DONE and the value stays -1, so a stored -1
        // would look the same as an absent key.
        if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int64(select, 0);
        sqlite3_finalize(select);
    }
    // SQLite usually hands out a handle even when opening fails, so the close stands outside the
    // condition. Closing a null handle does nothing.
    sqlite3_close(db);
    return value;
}

class CustomUserDataTest : public ::testing::Test {
  protected:
    void SetUp() override { CustomUserData::ResetStaticState(); }
    void TearDown() override { CustomUserData::ResetStaticState(); }
    // As a member it is built before SetUp and destroyed after TearDown, so both resets run while
    // the test preferences are in place.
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
    // Starts true so that the false expected below can come only from the handler. When "b" is
    // raised the list is still ",a".
    bool listedWhenRaised = true;
    CustomUserData::paintingUnlocked.Subscribe([&](const std::shared_ptr<engine::Texture2D>&) {
        ++raised;
        listedWhenRaised = CustomUserData::CheckIfArtUnlocked("b");
    });
    CustomUserData::UnlockPainting("a", nullptr);
    CustomUserData::UnlockPainting("b", nullptr);
    CustomUserData::UnlockPainting("a", nullptr);
    EXPECT_EQ(CustomUserData::GetUnlockedPaintings(), ",a,b");
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(listedWhenRaised);  // raised before the list is written
    EXPECT_EQ(CustomUserData::GetGalleryUnlockNumber(), 2);
}

TEST_F(CustomUserDataTest, MembershipIsASubstringTest) {
    CustomUserData::UnlockPainting("Sunset", nullptr);
    EXPECT_TRUE(CustomUserData::CheckIfArtUnlocked("Sun"));
    CustomUserData::AddCompletedArt("Sunset");
    CustomUserData::AddCompletedArt("Sunset");
    EXPECT_EQ(CustomUserData::GetStringAllCompletedArts(), ",Sunset,Sunset");
    CustomUserData::SaveSongUnlocked("Orbix");
    CustomUserData::SaveSongUnlocked("Orbix");
    EXPECT_EQ(CustomUserData::GetAllSavedSongs(), ",Orbix");
}

// The sum runs 0 + 120 - 50 = 70. A negative amount goes through the same call and raises the same
// event, hence two notifications.
TEST_F(CustomUserDataTest, GoldGoesDownOnlyByWhatIsAddedAndTellsListeners) {
    int told = 0;
    CustomUserData::addingGold.Subscribe([&] { ++told; });
    CustomUserData::AddGoldNumber(120);
    CustomUserData::AddGoldNumber(-50);
    EXPECT_EQ(CustomUserData::GetGoldNumber(), 70);
    EXPECT_EQ(CustomUserData::gold, 70);
    EXPECT_EQ(told, 2);
}

TEST_F(CustomUserDataTest, CountersStopAtTheirLimitsWhateverTheStoreHolds) {
    struct Case {
        std::int32_t stored, added, sum;
    };
    // The lowest 32-bit value is written as -2147483647 - 1 because the literal 2147483648 does
    // not fit an int.
    const Case cases[] = {{2147483647, 10, 2147483647},
                          {-2147483647 - 1, -10, -2147483647 - 1},
                          {2147483600, 100, 2147483647},
                          {120, -50, 70}};
    for (const Case& c : cases) {
        // Writes behind the class's back. The expected sums hold only if the addition starts from
        // the stored value and not from the gold left by the previous case.
        engine::Preferences::SetInt("Gold", c.stored);
        CustomUserData::AddGoldNumber(c.added);
        EXPECT_EQ(CustomUserData::GetGoldNumber(), c.sum) << c.stored << " + " << c.added;
    }
}

TEST_F(CustomUserDataTest, DaysAreFlushedAtOnce) {
    CustomUserData::AddDaysNumber(2);
    // Read the file as another program would, while the store is still open: closing it would
    // flush anyway.
    EXPECT_EQ(StoredInt(prefs.Directory() / engine::PreferenceStore::kFileName, "days"), 2);
}

}  // namespace
