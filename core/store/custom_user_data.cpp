/*
 * Keeps the player's progress by rewriting entries of the preference store. Lists go through
 * Append and Contains, counters through AddTo, and the getters read the store afresh instead of
 * the static copies. Unlocking a painting uses both kinds: it raises its event, adds one to the
 * gallery counter and extends the list.
 */
#include "core/store/custom_user_data.h"

#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

#include <algorithm>
#include <limits>

using engine::Preferences;

namespace {

// Rewrites the whole text under the key. Starting from an empty text, "Sun" and then "Moon" give
// ",Sun,Moon", so the text begins with a comma. Duplicates are not filtered here; a caller that
// wants an item once tests for it first.
void Append(const std::string& key, const std::string& item) {
    Preferences::SetString(key, Preferences::GetString(key) + "," + item);
}

bool Contains(const std::string& key, const std::string& item) {
    return Preferences::GetString(key).find(item) != std::string::npos;
}

// Saturates: a hand-edited or damaged store may already hold a counter at its limit.
std::int32_t AddTo(const std::string& key, std::int32_t value) {
    // Adds in 64 bits because signed 32-bit overflow is undefined: 2147483647 + 1 becomes
    // 2147483648 here and is clamped back to 2147483647. A negative value subtracts, and the
    // result may go below zero.
    const std::int64_t wide = std::int64_t{Preferences::GetInt(key)} + value;
    const auto sum = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        wide, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    Preferences::SetInt(key, sum);
    // Returns the clamped sum, so the caller's static copy equals what was stored.
    return sum;
}

}  // namespace

void CustomUserData::UnlockPainting(const std::string& artName,
                                    const std::shared_ptr<engine::Texture2D>& artTexture) {
    engine::Log("ART NAME: " + artName);
    // Without this return, a repeated unlock would raise the event again and count the same
    // painting twice.
    if (CheckIfArtUnlocked(artName)) return;
    engine::Log("ART UNLCKED!");
    // The list is extended last, so a listener that calls CheckIfArtUnlocked during this event
    // still gets false for the new painting.
    paintingUnlocked.Invoke(artTexture);
    AddGalleryUnlockedNumber(1);
    Append(unlockedPaintingsId, artName);
}

bool CustomUserData::CheckIfArtUnlocked(const std::string& artName) {
    return Contains(unlockedPaintingsId, artName);
}
std::string CustomUserData::GetUnlockedPaintings() {
    return Preferences::GetString(unlockedPaintingsId);
}

// Completed arts have a list of their own: adding one here neither unlocks the painting nor
// changes the gallery counter.
void CustomUserData::AddCompletedArt(const std::string& artName) {
    Append(CompletedArts, artName);
}
std::string CustomUserData::GetStringAllCompletedArts() {
    return Preferences::GetString(CompletedArts);
}
bool CustomUserData::CheckIfArtCompleted(const std::string& artName) {
    return Contains(CompletedArts, artName);
}

void CustomUserData::UnlockSkin(const std::string& skinName) {
    Append(unlockedSkins, skinName);
}
std::string CustomUserData::GetAllUnlockedSkins() {
    return Preferences::GetString(unlockedSkins);
}
bool CustomUserData::CheckIfSkinIsUnlocked(const std::string& skinName) {
    return Contains(unlockedSkins, skinName);
}
// Replaces the earlier choice and does not check that the skin is in the unlocked list.
void CustomUserData::SetCurrentSkin(const std::string& skinName) {
    Preferences::SetString(currentSkin, skinName);
}
std::string CustomUserData::GetCurrentSkin() {
    return Preferences::GetString(currentSkin);
}

void CustomUserData::SaveSongUnlocked(const std::string& songName) {
    // The test keeps the text from growing when the same song is saved again.
    if (!Contains(unlockedSongs, songName)) Append(unlockedSongs, songName);
}
std::string CustomUserData::GetAllSavedSongs() {
    return Preferences::GetString(unlockedSongs);
}
bool CustomUserData::CheckIfTheSongIsLocked(const std::string& songName) {
    return !Contains(unlockedSongs, songName);
}

void CustomUserData::AddEntryToAppGeneralInformation(const std::string& entry) {
    Append(generalAppInfo, entry);
}
std::string CustomUserData::GetGeneralAppInfo() {
    return Preferences::GetString(generalAppInfo);
}
bool CustomUserData::CheckIfAppGeneralInfoContains(const std::string& value) {
    return Contains(generalAppInfo, value);
}

void CustomUserData::AddGoldNumber(std::int32_t value) {
    // Stored before the event is raised, so a listener that calls GetGoldNumber reads the new
    // balance.
    gold = AddTo("Gold", value);
    addingGold.Invoke();
}
std::int32_t CustomUserData::GetGoldNumber() {
    return Preferences::GetInt("Gold");
}

void CustomUserData::AddStarsNumber(std::int32_t value) {
    starsNumber = AddTo("StarsNumber", value);
}
std::int32_t CustomUserData::GetStarsNumber() {
    return Preferences::GetInt("StarsNumber");
}

void CustomUserData::AddSongWith3StarsNumber(std::int32_t value) {
    songWith3Stars = AddTo("songWith3Stars", value);
}
std::int32_t CustomUserData::GetSongWith3StarsNumer() {
    return Preferences::GetInt("songWith3Stars");
}

void CustomUserData::AddDaysNumber(std::int32_t value) {
    days = AddTo("days", value);
    // No other method here calls Save.
    Preferences::Save();
}
std::int32_t CustomUserData::GetDaysNumber() {
    return Preferences::GetInt("days");
}

void CustomUserData::AddGalleryUnlockedNumber(std::int32_t value) {
    galleryUnlockedNumber = AddTo("GalleryUnlockedNumber", value);
}
std::int32_t CustomUserData::GetGalleryUnlockNumber() {
    return Preferences::GetInt("GalleryUnlockedNumber");
}

void CustomUserData::AddGoldPerMinute(std::int32_t value) {
    goldGenericSum = AddTo("GoldSum", value);
}
std::int32_t CustomUserData::GetSumOfGenerateGoldFromObject() {
    return Preferences::GetInt("GoldSum");
}

std::int32_t CustomUserData::TutorialCompleted() {
    return Preferences::GetInt(playTimes);
}
void CustomUserData::AddPlayTimes() {
    // Stores a flag, not a count: further calls leave it at 1.
    Preferences::SetInt(playTimes, 1);
}

void CustomUserData::ResetStaticState() {
    galleryUnlockedNumber = starsNumber = songWith3Stars = days = gold = goldGenericSum = 0;
    // Drops the listeners too, so those of one test do not hear events raised in the next.
    paintingUnlocked.Clear();
    bubbleShow.Clear();
    addingGold.Clear();
}
