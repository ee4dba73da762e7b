// The random player's own logic: what it may draw, the watch over what the player earned and the
// clock of screens that offer no way on.

#include "app/flow/earned_values.h"
#include "app/flow/monkey_choice.h"
#include "app/flow/stuck_clock.h"
#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Kind = MonkeyAction::Kind;

// Each call builds a fresh chooser, so the result depends on the seed, the offer and the count
// alone, and two calls can be compared draw by draw. The offer must hold at least one action:
// Choose returns nullopt for an empty one, and value() would then throw.
std::vector<MonkeyAction> Draws(std::uint64_t seed, const MonkeyOffer& offer, int count) {
    MonkeyChooser chooser(seed);
    std::vector<MonkeyAction> draws;
    draws.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        draws.push_back(chooser.Choose(offer).value());
    return draws;
}

// The offers are filled in order: the number of controls, the number of drags, whether Play is
// open, whether Escape is open. So {1, 0, true, true} allows Tap, Escape and Play but no Drag.
TEST(MonkeyChoiceTest, DrawsOnlyWhatIsOfferedAndReachesAllOfIt) {
    struct Case {
        const char* screen;
        MonkeyOffer offer;
        std::set<Kind> kinds;  // drawn, and nothing else
    };
    const Case cases[] = {
        {"a list of controls", {4, 0, false, false}, {Kind::Tap}},
        {"the gallery walk and its buttons", {3, 1, false, false}, {Kind::Tap, Kind::Drag}},
        {"a run under way", {1, 0, true, true}, {Kind::Tap, Kind::Escape, Kind::Play}},
        {"a paused run's panel", {3, 0, false, true}, {Kind::Tap, Kind::Escape}},
        {"a run with no control", {0, 0, true, false}, {Kind::Play}},
    };
    for (const Case& c : cases) {
        std::set<Kind> kinds;
        std::set<std::size_t> controls;
        std::set<std::size_t> places;
        // The seed is fixed, so the outcome repeats from run to run. The count is large so that
        // the rarer kinds and each index turn up; far fewer draws could leave one out and fail the
        // equality checks below.
        for (const MonkeyAction& action : Draws(7, c.offer, 2000)) {
            kinds.insert(action.kind);
            if (action.kind == Kind::Tap) controls.insert(action.index);
            if (action.kind == Kind::Drag) {
                places.insert(action.index);
                // A drag's pixels carry a sign for the direction, so the limits are checked on the
                // size alone.
                EXPECT_GE(std::abs(action.pixels), MonkeyChooser::kShortestDrag) << c.screen;
                EXPECT_LE(std::abs(action.pixels), MonkeyChooser::kLongestDrag) << c.screen;
            }
        }
        // Comparing whole sets fails both on a kind that was not offered and on an offered kind
        // that was not drawn.
        EXPECT_EQ(kinds, c.kinds) << c.screen;
        EXPECT_EQ(controls.size(), c.offer.controls) << c.screen << ": every control is tapped";
        // Where a screen has no drags, both sides are 0.
        EXPECT_EQ(places.size(), c.offer.drags) << c.screen;
    }
}

TEST(MonkeyChoiceTest, NothingOfferedIsNoAction) {
    MonkeyChooser chooser(1);
    EXPECT_EQ(chooser.Choose({}), std::nullopt);
}

TEST(MonkeyChoiceTest, ARunIsMostlyPlayedOnAndTheSameSeedDrawsTheSame) {
    const MonkeyOffer run{2, 0, true, true};
    const std::vector<MonkeyAction> draws = Draws(3, run, 1000);
    int plays = 0;
    int wholeRuns = 0;
    std::set<float> shares;
    for (const MonkeyAction& action : draws) {
        if (action.kind != Kind::Play) continue;
        ++plays;
        shares.insert(action.passShare);
        // Zero seconds stands for playing the run to its end, so it is counted apart and kept out
        // of the range check that timed plays must pass.
        if (action.seconds == 0) {
            ++wholeRuns;
        } else {
            EXPECT_GE(action.seconds, MonkeyChooser::kShortestPlay);
            EXPECT_LE(action.seconds, MonkeyChooser::kLongestPlay);
        }
    }
    // 8 in 9 of 1000 draws is about 889, so the bound of 800 leaves room for chance while still
    // showing that playing on dominates.
    EXPECT_GT(plays, 800);  // the bot plays 8 draws in 9
    // The set compares floats exactly, which works when the shares come straight from the table.
    // Two equal entries in kPassShares would make the set smaller than the table and fail here.
    EXPECT_EQ(shares.size(), std::size(MonkeyChooser::kPassShares));
    // With 889 plays the two bounds come to 296 and 592, so roughly a third to two thirds of the
    // plays must be whole runs.
    EXPECT_GT(wholeRuns, plays / 3) << "runs are played to their end";
    EXPECT_LT(wholeRuns, plays * 2 / 3) << "and handed back on the way";

    const std::vector<MonkeyAction> again = Draws(3, run, 1000);
    const std::vector<MonkeyAction> other = Draws(4, run, 1000);
    // Compares kind, index and pass share, and stops at the first difference. The loop runs over
    // the length of a, so b must be at least as long; here each list holds 1000 draws.
    auto same = [](const std::vector<MonkeyAction>& a, const std::vector<MonkeyAction>& b) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].kind != b[i].kind || a[i].index != b[i].index ||
                a[i].passShare != b[i].passShare) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(same(draws, again));
    EXPECT_FALSE(same(draws, other));
}

// Earned values: a player with some of everything.
EarnedValues Player() {
    EarnedValues v;
    // The fields agree with each other: 3 + 2 + 1 gives the star total of 6, and level 0 is the
    // one song with three stars. Level 25 lies outside levels 0-19, which the day tick resets, so
    // both sides of that border can be tested.
    v.levelStars = {{0, 3}, {4, 2}, {25, 1}};
    v.completedPaintings = {"DawnHills", "Harbor"};
    v.unlockedPaintings = {"DawnHills", "Harbor", "Meadow"};
    v.unlockedSongs = {"Orbix"};
    v.skins = {"Classic"};
    v.starTotal = 6;
    v.songsWithThreeStars = 1;
    v.gold = 500;
    v.days = 2;
    return v;
}

TEST(EarnedValuesTest, AnyLossIsNamedButTheResetTheDayTickAndPurchasesAreNot) {
    // Sunrise is left out on purpose, as a skin without a gold price. No case buys Gold, so its
    // 1000 must not excuse any spending.
    const GoldPrices prices = {{"Ruby", 300}, {"Gold", 1000}};
    struct Case {
        const char* change;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*apply)(EarnedValues&);
        std::vector<std::string> losses;
    };
    const Case cases[] = {
        {"more of everything",
         [](EarnedValues& v) {
             v.levelStars[4] = 3;
             v.levelStars[9] = 1;
             v.completedPaintings.insert("Meadow");
             v.unlockedSongs.insert("Tide");
             v.starTotal = 8;
             v.gold = 520;
         },
         {}},
        {"a level's stars drop",
         [](EarnedValues& v) { v.levelStars[4] = 1; },
         {"the stars of level 4 went from 2 to 1"}},
        {"a level's stars vanish",
         [](EarnedValues& v) { v.levelStars.erase(25); },
         {"the stars of level 25 went from 1 to 0"}},
        {"a completed painting and a song are gone",
         [](EarnedValues& v) {
             v.completedPaintings.erase("Harbor");
             v.unlockedSongs.clear();
         },
         {"the completed paintings lost Harbor", "the unlocked songs lost Orbix"}},
        {"an unlocked painting and a skin are gone",
         [](EarnedValues& v) {
             v.unlockedPaintings.erase("Meadow");
             v.skins.clear();
         },
         {"the unlocked paintings lost Meadow", "the skins lost Classic"}},
        {"the counters go back",
         [](EarnedValues& v) {
             v.starTotal = 5;
             v.songsWithThreeStars = 0;
         },
         {"the star total went from 6 to 5", "the songs with three stars went from 1 to 0"}},
        {"gold goes down with no purchase",
         [](EarnedValues& v) { v.gold = 499; },
         {"the gold went from 500 to 499 with no purchase"}},
        {"a skin bought for its price",
         [](EarnedValues& v) {
             v.skins.insert("Ruby");
             // 500 - 300 = 200 is the lowest balance that one Ruby explains.
             v.gold = 200;
         },
         {}},
        {"a skin bought while a coin came in",
         [](EarnedValues& v) {
             v.skins.insert("Ruby");
             // One more than the 200 left after the purchase: income may hide part of the price,
             // so a balance above the expected one is no loss.
             v.gold = 201;
         },
         {}},
        {"a skin charged twice",
         [](EarnedValues& v) {
             v.skins.insert("Ruby");
             // 500 - 2 * 300 = -100 is below the 200 that a single purchase allows. The message
             // names the 300 that was accounted for.
             v.gold = -100;
         },
         {"the gold went from 500 to -100 (skins bought for 300)"}},
        {"a daily skin claimed costs no gold",
         [](EarnedValues& v) {
             // Sunrise has no entry in the prices, so it adds nothing to the allowed spending and
             // the missing 100 is reported as if no skin had been gained.
             v.skins.insert("Sunrise");
             v.gold = 400;
         },
         {"the gold went from 500 to 400 with no purchase"}},
        {"the day tick zeroes levels 0-19",
         [](EarnedValues& v) {
             // Going from day 2 to day 3 is what permits the reset. Level 0 stored as zero and
             // level 4 missing altogether must be treated alike.
             v.days = 3;
             v.levelStars[0] = 0;
             v.levelStars.erase(4);
         },
         {}},
        {"the day tick leaves level 20 on",
         [](EarnedValues& v) {
             v.days = 3;
             v.levelStars[25] = 0;
         },
         {"the stars of level 25 went from 1 to 0"}},
        {"no day tick, no star reset",
         [](EarnedValues& v) { v.levelStars[0] = 0; },
         {"the stars of level 0 went from 3 to 0"}},
        {"the day tick resets stars, never a painting",
         [](EarnedValues& v) {
             // Names lost from one set share a single message, in the set's sorted order.
             v.days = 3;
             v.completedPaintings.clear();
         },
         {"the completed paintings lost DawnHills, Harbor"}},
        {"the reset of the progress",
         [](EarnedValues& v) {
             // Everything is gone at once, yet the raised erasure count makes it a reset and not a
             // list of losses.
             v = EarnedValues{};
             v.storeErasures = 1;
         },
         {}},
    };
    for (const Case& c : cases) {
        EarnedValues after = Player();
        c.apply(after);
        // The list is compared whole, so the wording, the order of the messages and the absence of
        // extra ones all matter. Player() is built anew for each case, so no change leaks into the
        // next.
        EXPECT_EQ(EarnedLosses(Player(), after, prices), c.losses) << c.change;
    }
}

TEST(EarnedValuesTest, ReadsTheStoredListsCountersAndStars) {
    engine::ScopedTestPreferences prefs;
    using engine::Preferences;
    // The leading comma must not produce an empty name, and the repeated DawnHills must collapse
    // into one entry.
    Preferences::SetString("CompletedArts", ",DawnHills,Harbor,DawnHills");
    Preferences::SetString("UnlockedSkins", ",Classic");
    Preferences::SetInt("LEVEL_3", 2);
    Preferences::SetInt("LEVEL_12", 1);
    // This key shares the LEVEL_ prefix but has no number after it, so it must not appear among
    // the level stars.
    Preferences::SetString("LEVEL_note", "not a level");
    Preferences::SetInt("Gold", 70);
    const EarnedValues read = EarnedValues::Read();
    EXPECT_EQ(read.completedPaintings, (std::set<std::string>{"DawnHills", "Harbor"}));
    EXPECT_EQ(read.skins, (std::set<std::string>{"Classic"}));
    EXPECT_TRUE(read.unlockedSongs.empty());
    EXPECT_EQ(read.levelStars, (std::map<int, std::int32_t>{{3, 2}, {12, 1}}));
    EXPECT_EQ(read.gold, 70);

    // Emptying the store is a reset, whatever it held.
    Preferences::DeleteAll();
    const EarnedValues reset = EarnedValues::Read();
    // The count is compared with the earlier reading, not with a fixed number, so the test does
    // not depend on where it starts.
    EXPECT_EQ(reset.storeErasures, read.storeErasures + 1);
    EXPECT_TRUE(EarnedLosses(read, reset, {}).empty());
}

TEST(StuckClockTest, TenSecondsWithNoWayOnIsADeadEndAndAWayOnStartsItAgain) {
    StuckClock clock;
    // The first check without a way on starts the count at 100.0. At 109.9 it is still short, and
    // at 110.0 exactly ten seconds have passed, which already counts as stuck.
    EXPECT_FALSE(clock.Stuck(100.0, false));
    EXPECT_FALSE(clock.Stuck(109.9, false));
    EXPECT_TRUE(clock.Stuck(110.0, false));

    clock.Restart();  // another screen
    // The count starts at this check, so 120.5 is 9.5 s in. Without the restart, 111.0 would be 11
    // s after the first check and still stuck.
    EXPECT_FALSE(clock.Stuck(111.0, false));
    EXPECT_FALSE(clock.Stuck(120.5, false));
    EXPECT_FALSE(clock.Stuck(120.6, true));  // a control showed up
    // The new count runs from here, not from the way on at 120.6: 130.9 is 9.9 s later and passes,
    // while counted from 120.6 it would be 10.3 s and stuck.
    EXPECT_FALSE(clock.Stuck(121.0, false));
    EXPECT_FALSE(clock.Stuck(130.9, false));
    EXPECT_TRUE(clock.Stuck(131.0, false));
}

}  // namespace
