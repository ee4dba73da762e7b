/*
 * Keeps the player's settings in memory between a load from the preference store and an explicit
 * save. The constructor loads the values and then makes the new object the one that getInstance
 * returns. Setters change only the members, so a change not followed by Save is lost with the
 * object. PlayerData bypasses this and works on the store directly.
 */
#include "core/catalogue/user_data.h"

#include "platform/engine/preferences.h"

#include <algorithm>
#include <cassert>
#include <memory>

namespace Kivomar::Framework {

using engine::Preferences;

UserData::UserData() {
    LoadPrefs();
    s_userData = this;
}

UserData::~UserData() {
    // A record constructed later may have taken the pointer over; then this one must leave it
    // alone.
    if (s_userData == this) s_userData = nullptr;
}

UserData& UserData::getInstance() {
    static std::unique_ptr<UserData> madeHere;
    // The constructor sets s_userData itself, so the pointer is valid by the return.
    if (s_userData == nullptr) madeHere = std::make_unique<UserData>();
    return *s_userData;
}

void UserData::LoadPrefs() {
    m_skin = Preferences::GetString(KEY_SKIN, "pack01");
    m_tutorialStep = Preferences::GetInt(KEY_TUTORIAL, 0);
    m_currentLevel = Preferences::GetInt(KEY_CUR_LEVEL, 0);
    m_maxLevel = Preferences::GetInt(KEY_MAX_LEVEL, 0);
    // An absent key reads as 1, so sound starts switched on; 0 or less is off.
    m_isSoundOn = Preferences::GetInt(KEY_SOUND_ON, 1) > 0;
    m_isMusicOn = Preferences::GetInt(KEY_MUSIC_ON, 1) > 0;
}

void UserData::_Save() {
    Preferences::SetInt(KEY_MAX_LEVEL, m_maxLevel);
    Preferences::SetInt(KEY_CUR_LEVEL, m_currentLevel);
    Preferences::SetInt(KEY_SOUND_ON, m_isSoundOn ? 1 : 0);
    Preferences::SetInt(KEY_MUSIC_ON, m_isMusicOn ? 1 : 0);
    Preferences::SetString(KEY_SKIN, m_skin);
    Preferences::SetInt(KEY_TUTORIAL, m_tutorialStep);
    Preferences::Save();
}

void UserData::Save() {
    _Save();
    Preferences::Save();
}

void UserData::Reset() {
    Preferences::DeleteAll();
    // With the keys gone, this load yields the defaults, such as skin "pack01" and level 0.
    LoadPrefs();
}

std::optional<std::int32_t> UserData::GetClaim(const std::string& itemID) const {
    auto found = m_claims.find(itemID);
    return found != m_claims.end() ? std::optional(found->second) : std::nullopt;
}

engine::Routine UserData::ClaimSongAdsReward(SongPtr song, std::string, std::int32_t amount) {
    assert(song && "claim a reward for a song: the user data's current song was not set");
    m_claims[song->Id()] = amount;
    co_await engine::NextFrame{};
}

void UserData::SetCurrentLevel(std::int32_t level) {
    // With MAX_LEVEL 17 a request for 20 becomes 16. The highest level never drops: going from 9
    // back to 5 leaves it at 9.
    m_currentLevel = std::min(level, MAX_LEVEL - 1);
    m_maxLevel = std::max(m_maxLevel, m_currentLevel);
}

std::int32_t PlayerData::GetSavedSongId() {
    return Preferences::GetInt(SavedSongId, 0);
}

void PlayerData::UpdateSavedSongId(std::int32_t id) {
    Preferences::SetInt(SavedSongId, id);
}

}  // namespace Kivomar::Framework
