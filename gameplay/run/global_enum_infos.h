#pragma once
// Small enumerations of the run context and their lower-case analytics strings.

#include "core/catalogue/song_enums.h"

#include <string>

class GlobalEnumInfos {
  public:
    enum class ItemSource { SongList = 0, ResultSceneSuggestion = 1, Replay = 2, Other = 3 };
    enum class ScreenType { continue_game = 0, result_game = 1, home = 2, shop = 3 };
    enum class AdEventType { Continue = 0, GetDiamond = 1, X2Diamond = 2, UnlockSong = 3 };

    // Values without a string form (UnlockType::YourSong, out-of-range numbers) give "".
    static std::string ConvertEnumToString(ItemSource value);
    static std::string ConvertEnumToString(Kivomar::Framework::UnlockType value);
    static std::string ConvertEnumToString(Kivomar::Framework::SongType value);
    static std::string ConvertEnumToString(ScreenType value);
    static std::string ConvertEnumToString(AdEventType value);
};
