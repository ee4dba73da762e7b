#pragma once
// The player's collection, kept in the preference store: gold, stars, days, unlocked songs,
// paintings and skins, the tutorial flag, one-time markers. Static only, main thread only.
// Lists are text: each item is appended as "," + item, and membership is a substring test on
// the whole text (so "Sun" counts as present once "Sunset" is). Items are never removed.

#include "platform/engine/event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class CustomUserData {
  public:
    CustomUserData() = delete;

    // Key names.
    static inline const std::string unlockedSongs = "UnlockedSongs";
    static inline const std::string playTimes = "TutComplete";
    static inline const std::string unlockedPaintingsId = "UnlockedPaintingsId";
    static inline const std::string CompletedArts = "CompletedArts";
    static inline const std::string currentSkin = "CurrentSkin";
    static inline const std::string unlockedSkins = "UnlockedSkins";
    static inline const std::string generalAppInfo = "GeneralAppInfo";

    // Write-through copies of the last value each Add stored; readers read the store.
    static inline std::int32_t galleryUnlockedNumber = 0;
    static inline std::int32_t starsNumber = 0;
    static inline std::int32_t songWith3Stars = 0;
    static inline std::int32_t days = 0;
    static inline std::int32_t gold = 0;
    static inline std::int32_t goldGenericSum = 0;

    // Raised before the painting joins the unlocked list.
    static inline engine::Event<const std::shared_ptr<engine::Texture2D>&> paintingUnlocked;
    static inline engine::Event<> bubbleShow;  // nothing raises it; the gallery listens
    static inline engine::Event<> addingGold;  // after every change of the gold balance

    static void UnlockPainting(const std::string& artName,
                               const std::shared_ptr<engine::Texture2D>& artTexture);
    static bool CheckIfArtUnlocked(const std::string& artName);
    static std::string GetUnlockedPaintings();
    static void AddCompletedArt(const std::string& artName);
    static std::string GetStringAllCompletedArts();
    static bool CheckIfArtCompleted(const std::string& artName);
    static void UnlockSkin(const std::string& skinName);
    static std::string GetAllUnlockedSkins();
    static bool CheckIfSkinIsUnlocked(const std::string& skinName);
    static void SetCurrentSkin(const std::string& skinName);
    static std::string GetCurrentSkin();
    static void SaveSongUnlocked(const std::string& songName);
    static std::string GetAllSavedSongs();
    static bool CheckIfTheSongIsLocked(const std::string& songName);
    static void AddEntryToAppGeneralInformation(const std::string& entry);
    static std::string GetGeneralAppInfo();
    static bool CheckIfAppGeneralInfoContains(const std::string& value);

    static void AddGoldNumber(std::int32_t value);
    static std::int32_t GetGoldNumber();
    static void AddStarsNumber(std::int32_t value);
    static std::int32_t GetStarsNumber();
    static void AddSongWith3StarsNumber(std::int32_t value);
    static std::int32_t GetSongWith3StarsNumer();
    static void AddDaysNumber(std::int32_t value);  // flushes the store at once
    static std::int32_t GetDaysNumber();
    static void AddGalleryUnlockedNumber(std::int32_t value);
    static std::int32_t GetGalleryUnlockNumber();
    static void AddGoldPerMinute(std::int32_t value);
    static std::int32_t GetSumOfGenerateGoldFromObject();

    static std::int32_t TutorialCompleted();
    static void AddPlayTimes();  // sets the tutorial flag

    // Tests: back to the values of a fresh process (the store itself is the test's to reset).
    static void ResetStaticState();
};
