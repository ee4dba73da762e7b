/*
 * Turns a run enum value into its text by using the value's number as an index into a table held
 * by that enum's overload. A table's order therefore has to follow its enum's declaration; a
 * reordered or inserted enumerator would silently send the wrong name.
 */
#include "gameplay/run/global_enum_infos.h"

#include <array>
#include <string_view>

namespace {

template <size_t N, class Enum>
std::string Lookup(const std::array<std::string_view, N>& names, Enum value) {
    // A negative value becomes a huge index here, so one comparison guards both ends: with four
    // names, -1 and 4 both give an empty string.
    const auto index = static_cast<size_t>(static_cast<int>(value));
    return index < N ? std::string(names[index]) : std::string();
}

}  // namespace

std::string GlobalEnumInfos::ConvertEnumToString(ItemSource value) {
    // ResultSceneSuggestion is 1 and so picks "result_scene".
    static constexpr std::array<std::string_view, 4> kNames = {"song_list", "result_scene",
                                                               "replay", "other"};
    return Lookup(kNames, value);
}

std::string GlobalEnumInfos::ConvertEnumToString(Kivomar::Framework::UnlockType value) {
    static constexpr std::array<std::string_view, 6> kNames = {
        "default", "progression", "ads", "currency_soft", "currency_hard", "gift"};
    return Lookup(kNames, value);
}

std::string GlobalEnumInfos::ConvertEnumToString(Kivomar::Framework::SongType value) {
    static constexpr std::array<std::string_view, 2> kNames = {"song_list", "user_song"};
    return Lookup(kNames, value);
}

std::string GlobalEnumInfos::ConvertEnumToString(ScreenType value) {
    static constexpr std::array<std::string_view, 4> kNames = {"continue_game", "result_game",
                                                               "home", "shop"};
    return Lookup(kNames, value);
}

std::string GlobalEnumInfos::ConvertEnumToString(AdEventType value) {
    static constexpr std::array<std::string_view, 4> kNames = {"continue", "getdiamond",
                                                               "x2diamond", "unlocksong"};
    return Lookup(kNames, value);
}
