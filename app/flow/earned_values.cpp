/*
 * Takes snapshots of the player's stored progress and tells what a later one has lost against an
 * earlier one. EarnedValues::Read collects lists, counters and level stars from the preferences;
 * EarnedLosses compares two snapshots and returns one sentence per unexplained loss, so an empty
 * list means that none was found. Three things explain a drop: an erasure of the store, the day
 * tick for the low levels, and skins bought with gold. Gains are ignored, so the order of the two
 * arguments matters.
 */
#include "app/flow/earned_values.h"

#include "platform/engine/preferences.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <variant>

namespace {

using engine::Preferences;

constexpr std::string_view kLevelPrefix = "LEVEL_";
constexpr int kLevelsTheDayResets = 20;

// The items of a stored list: ",a,b" holds a and b.
std::set<std::string> Items(const std::string& list) {
    // Empty pieces are skipped. For ",a,b" the first comma is at 0 and adds nothing, then a is
    // taken from 1 to 2; the last search finds no comma, min turns that into the size 4, and b is
    // taken from 3 to 4. An empty text gives an empty set.
    std::set<std::string> items;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) items.insert(list.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

std::map<int, std::int32_t> LevelStars() {
    std::map<int, std::int32_t> stars;
    for (const auto& [key, value] : Preferences::AllKeys()) {
        if (!key.starts_with(kLevelPrefix)) continue;
        const std::string_view digits = std::string_view(key).substr(kLevelPrefix.size());
        int level = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), level);
        // A key counts only when digits follow the prefix to its very end and the value is a
        // 32-bit integer: LEVEL_12 is level 12, LEVEL_12x is passed over.
        const auto* count = std::get_if<std::int32_t>(&value);
        if (error == std::errc() && end == digits.data() + digits.size() && count != nullptr)
            stars[level] = *count;
    }
    return stars;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

void LostItems(const char* what, const std::set<std::string>& before,
               const std::set<std::string>& after, std::vector<std::string>& losses) {
    std::vector<std::string> gone;
    // set_difference needs both ranges sorted, which std::set guarantees. It yields what is only
    // in `before`.
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(gone));
    if (!gone.empty()) losses.push_back(std::string(what) + " lost " + Joined(gone));
}

void LostCount(const char* what, std::int32_t before, std::int32_t after,
               std::vector<std::string>& losses) {
    if (after < before) {
        losses.push_back(std::string(what) + " went from " + std::to_string(before) + " to " +
                         std::to_string(after));
    }
}

}  // namespace

EarnedValues EarnedValues::Read() {
    EarnedValues values;
    values.levelStars = LevelStars();
    values.completedPaintings = Items(Preferences::GetString("CompletedArts"));
    values.unlockedPaintings = Items(Preferences::GetString("UnlockedPaintingsId"));
    values.unlockedSongs = Items(Preferences::GetString("UnlockedSongs"));
    values.skins = Items(Preferences::GetString("UnlockedSkins"));
    values.starTotal = Preferences::GetInt("StarsNumber");
    values.songsWithThreeStars = Preferences::GetInt("songWith3Stars");
    values.gold = Preferences::GetInt("Gold");
    values.days = Preferences::GetInt("days");
    // Lets EarnedLosses tell a reset of the progress from a loss.
    values.storeErasures = Preferences::Erasures();
    return values;
}

std::vector<std::string> EarnedLosses(const EarnedValues& before, const EarnedValues& after,
                                      const GoldPrices& prices) {
    std::vector<std::string> losses;
    if (after.storeErasures != before.storeErasures) return losses;  // the progress was reset

    const bool dayTicked = after.days > before.days;
    for (const auto& [level, stars] : before.levelStars) {
        const auto now = after.levelStars.find(level);
        // A level whose key has vanished counts as having 0 stars.
        const std::int32_t left = now != after.levelStars.end() ? now->second : 0;
        // After a day tick, level 5 may go from 3 stars to 0, but a fall from 3 to 1 is still a
        // loss, and so is level 20 going to 0.
        if (dayTicked && level < kLevelsTheDayResets && left == 0) continue;
        LostCount(("the stars of level " + std::to_string(level)).c_str(), stars, left, losses);
    }
    LostItems("the completed paintings", before.completedPaintings, after.completedPaintings,
              losses);
    LostItems("the unlocked paintings", before.unlockedPaintings, after.unlockedPaintings, losses);
    LostItems("the unlocked songs", before.unlockedSongs, after.unlockedSongs, losses);
    LostItems("the skins", before.skins, after.skins, losses);
    LostCount("the star total", before.starTotal, after.starTotal, losses);
    LostCount("the songs with three stars", before.songsWithThreeStars, after.songsWithThreeStars,
              losses);
    LostCount("the day counter", before.days, after.days, losses);

    // Gold pays for the skins bought since, and for nothing else.
    std::int32_t spent = 0;
    // Only skins that are new since `before` and have a price count. With 500 gold before and a
    // skin bought for 200, 300 left is accepted and 250 is reported.
    for (const std::string& skin : after.skins) {
        const auto price = prices.find(skin);
        if (price != prices.end() && !before.skins.contains(skin)) spent += price->second;
    }
    if (after.gold < before.gold - spent) {
        losses.push_back("the gold went from " + std::to_string(before.gold) + " to " +
                         std::to_string(after.gold) +
                         (spent > 0 ? " (skins bought for " + std::to_string(spent) + ")"
                                    : " with no purchase"));
    }
    return losses;
}
