// The six unlock conditions: when each holds, how full its locked bar is and what its label
// says, for the counts of the progression store.

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "progression/gallery/painting_progres_share.h"
#include "progression/gallery/paintings_data.h"
#include "progression/gallery/paintings_progres_3stars_music.h"
#include "progression/gallery/paintings_progres_ads.h"
#include "progression/gallery/paintings_progres_after_time.h"
#include "progression/gallery/paintings_progres_stars.h"
#include "progression/gallery/paintings_progres_unlock_arts.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Type = PaintingsData::ProgressType;

// What the store should hold for one row. Everything defaults to zero or false, so a row names
// just the counts that matter to it.
struct Counts {
    int stars = 0, unlocked = 0, days = 0, threeStarSongs = 0, completed = 0;
    bool shared = false;
};

// Returns the base type, so the test asks all six conditions through the same three calls. The
// switch has no default, which lets a compiler warn about a type that is added but not handled;
// the plain PaintingProgress at the end is for values outside the enum.
PaintingProgress& Attach(engine::GameObject& object, Type type) {
    switch (type) {
        case Type::stars:
            return object.AddComponent<PaintingsProgresStars>();
        case Type::ad:
            return object.AddComponent<PaintingsProgresADS>();
        case Type::musicUnlocked:
            return object.AddComponent<PaintingsProgres3StarsMusic>();
        case Type::share:
            return object.AddComponent<PaintingProgresShare>();
        case Type::artUnlocked:
            return object.AddComponent<PaintingsProgresUnlockArts>();
        case Type::time:
            return object.AddComponent<PaintingsProgresAfterTime>();
    }
    return object.AddComponent<PaintingProgress>();
}

// These calls add to what is there, so they give the wanted counts only on a store that was just
// reset. Completed paintings have no number to add: each is entered under a name of its own, Art0,
// Art1 and so on, so that none repeats another.
void Store(const Counts& counts) {
    CustomUserData::AddStarsNumber(counts.stars);
    CustomUserData::AddGalleryUnlockedNumber(counts.unlocked);
    CustomUserData::AddDaysNumber(counts.days);
    CustomUserData::AddSongWith3StarsNumber(counts.threeStarSongs);
    for (int i = 0; i < counts.completed; ++i)
        CustomUserData::AddCompletedArt("Art" + std::to_string(i));
    // A share is remembered as a named entry, not as a count, so one share is enough for good.
    if (counts.shared) CustomUserData::AddEntryToAppGeneralInformation("SharedPainting");
}

// Puts the same needed value to the three questions a painting asks its condition. They are
// answered separately and need not agree, which is why each row states all three results.
TEST(PaintingConditionsTest, EachConditionUnlocksFillsAndSaysWhatTheCountsMakeIt) {
    struct Case {
        const char* what;
        Type type;
        float needed;
        Counts counts;
        // Counts at or above the need unlock. This may differ from the bar: after a share the
        // condition holds with the bar at 0, and two three-star songs unlock while one completed
        // painting of two fills just half.
        bool unlocked;
        // The count divided by the need, with no upper limit: 6 stars of 4 give 1.5. A need of 0
        // gives 0 instead of a division by zero. Ad and share conditions stay at 0.
        float fill;
        // Stars and paintings quote both numbers, even past the goal, as in (6/4). The time
        // condition quotes what is left, 3 - 2 = 1, and uses the singular for 1 alone: 0 and 3
        // read "days".
        const char* message;
    };
    const Case cases[] = {
        {"stars short by one", Type::stars, 10, {.stars = 9}, false, 0.9f, "You need (9/10) stars"},
        {"stars reached", Type::stars, 10, {.stars = 10}, true, 1, "You need (10/10) stars"},
        {"no stars needed", Type::stars, 0, {}, true, 0, "You need (0/0) stars"},
        {"stars beyond", Type::stars, 4, {.stars = 6}, true, 1.5f, "You need (6/4) stars"},
        {"paintings short",
         Type::artUnlocked,
         3,
         {.unlocked = 1},
         false,
         1.0f / 3,
         "Unlock (1/3) paintings"},
        {"paintings reached",
         Type::artUnlocked,
         3,
         {.unlocked = 3},
         true,
         1,
         "Unlock (3/3) paintings"},
        {"a day to go", Type::time, 3, {.days = 2}, false, 2.0f / 3, "Unlocks in 1 day"},
        {"no day yet", Type::time, 3, {}, false, 0, "Unlocks in 3 days"},
        {"days reached", Type::time, 3, {.days = 3}, true, 1, "Unlocks in 0 days"},
        {"one painting to complete", Type::musicUnlocked, 1, {}, false, 0, "Complete 1 painting"},
        // The bar counts completed paintings, the unlock three-star songs.
        {"completed paintings, no three-star song",
         Type::musicUnlocked,
         2,
         {.completed = 3},
         false,
         1.5f,
         "Complete 2 paintings"},
        {"three-star songs",
         Type::musicUnlocked,
         2,
         {.threeStarSongs = 2, .completed = 1},
         true,
         0.5f,
         "Complete 2 paintings"},
        {"an ad painting whatever the counts",
         Type::ad,
         1,
         {.stars = 99, .unlocked = 99, .days = 99, .threeStarSongs = 99},
         false,
         0,
         "Watch AD to unlock:    "},
        {"a share painting before a share",
         Type::share,
         1,
         {.stars = 99},
         false,
         0,
         "Share 1 finished painting"},
        {"a share painting after a share",
         Type::share,
         1,
         {.shared = true},
         true,
         0,
         "Share 1 finished painting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order counts: fresh preferences first, then a reset store, then the row's counts.
        // Without a new start for each row the added counts would pile up from one row to the
        // next.
        engine::ScopedTestPreferences prefs;
        CustomUserData::ResetStaticState();
        Store(c.counts);
        engine::Engine engine;
        PaintingProgress& condition = Attach(engine.CreateGameObject("Painting"), c.type);
        EXPECT_EQ(condition.CheckIfUnlocked(c.needed), c.unlocked);
        EXPECT_NEAR(condition.GetCompletionProcessForUnfinishedPainting(c.needed), c.fill, 1e-5f);
        EXPECT_EQ(condition.GetAchievementMessage(c.needed), c.message);
    }
    // The last row leaves a share in the static store, which would reach later tests in the same
    // program.
    CustomUserData::ResetStaticState();
}

// The flag starts false, and unlocking leaves it so; the call never sets it. Only a flag that was
// set beforehand is changed, and then it is cleared.
TEST(PaintingConditionsTest, AHandPlacedAdConditionMarksItselfDoneOnce) {
    engine::Engine engine;
    auto& condition = engine.CreateGameObject("Painting").AddComponent<PaintingsProgresADS>();
    condition.UnlocPainting();
    EXPECT_FALSE(condition.watchADS) << "a condition attached at run time has nothing to mark";
    condition.watchADS = true;
    condition.UnlocPainting();
    EXPECT_FALSE(condition.watchADS);
}

}  // namespace
