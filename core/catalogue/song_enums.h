#pragma once
// The catalogue's enumerations; their numbers are those of the catalogue JSON.

namespace Kivomar::Framework {

enum class SongType { SongList = 0, LocalSong = 1 };

enum class UnlockType {
    Default = 0,
    Progression = 1,
    Ads = 2,
    SoftCurrency = 3,
    HardCurrency = 4,
    Gift = 5,
    YourSong = 6,
};

// The enumerator's own name ("Default", "Ads", "YourSong", ...); "" for a value outside it.
constexpr const char* UnlockTypeName(UnlockType value) {
    constexpr const char* kNames[] = {"Default",      "Progression", "Ads",     "SoftCurrency",
                                      "HardCurrency", "Gift",        "YourSong"};
    const int index = static_cast<int>(value);
    return index >= 0 && index < 7 ? kNames[index] : "";
}

enum class AssetDataSource { Embedded = 0, SongRepository = 1 };

// Where the player picked the song, for the analytics context.
enum class SongSource { SongList = 0, Suggestion = 1, Replay = 2, Other = 3 };

struct SongTypeId {
    static constexpr const char* EmbededSong = "song_list";
    static constexpr const char* UserSong = "user_song";
};

}  // namespace Kivomar::Framework
