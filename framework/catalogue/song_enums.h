#pragma once
// The catalogue's song kinds and unlock conditions; their numbers are those of the catalogue JSON.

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

}  // namespace Kivomar::Framework
