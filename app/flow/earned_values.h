#pragma once
// What a player has earned, as the preference store holds it, and the test that none of it was
// lost between two looks. Earned things only grow, with three exceptions a player knows: the
// reset of the progress (the store emptied), the day tick (the day counter goes up and the best
// stars of levels 0-19 go back to 0) and a purchase (gold goes down by the price of a skin
// bought with it).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct EarnedValues {
    std::map<int, std::int32_t> levelStars;  // "LEVEL_{level}"
    std::set<std::string> completedPaintings;
    std::set<std::string> unlockedPaintings;
    std::set<std::string> unlockedSongs;
    std::set<std::string> skins;
    std::int32_t starTotal = 0;
    std::int32_t songsWithThreeStars = 0;
    std::int32_t gold = 0;
    std::int32_t days = 0;
    std::uint64_t storeErasures = 0;  // how often the store was emptied (a reset)

    // What the process-wide preference store holds now.
    static EarnedValues Read();
};

// The skins that cost gold, by name, with their prices.
using GoldPrices = std::map<std::string, std::int32_t>;

// What `after` has lost against `before`, one line each ("the stars of level 3 went from 2 to
// 1"); empty when nothing was lost, or when the store was emptied in between.
std::vector<std::string> EarnedLosses(const EarnedValues& before, const EarnedValues& after,
                                      const GoldPrices& prices);
