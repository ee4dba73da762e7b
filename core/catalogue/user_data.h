#pragma once
// The framework's player record: the song being played, the paddle skin, the tutorial step, the
// sound and music switches, the current and highest level, and the rewarded-video claims of this
// process. Six values persist in the preference store; they are read at construction and after
// Reset, and written only by Save. The claims and the current song live only in memory and
// survive Reset. Main thread only.

#include "core/catalogue/song_data.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Kivomar::Framework {

class IUserData {
  public:
    virtual ~IUserData() = default;
    virtual bool IsCompletedTutorial() const = 0;
    virtual std::int32_t TutorialStep() const = 0;
    virtual void SetTutorialStep(std::int32_t step) = 0;
    virtual const std::string& Skin() const = 0;
    virtual void SetSkin(std::string skin) = 0;
    // The reward amount of the claim for `itemID`; a claim of 0 is still a claim.
    virtual std::optional<std::int32_t> GetClaim(const std::string& itemID) const = 0;
    virtual const SongPtr& CurrentSong() const = 0;
    virtual void SetCurrentSong(SongPtr song) = 0;
    virtual void Save() = 0;
    // Deletes every key of the preference store, of every part of the game, then reads the
    // defaults back.
    virtual void Reset() = 0;
    // When started: claims the song (replacing an earlier claim), then waits one frame.
    virtual engine::Routine ClaimSongAdsReward(SongPtr song, std::string rewardName,
                                               std::int32_t amount) = 0;
};

// A plain-object service (engine::Object, so the registry can hold it).
class UserData : public engine::Object, public IUserData {
  public:
    static constexpr const char* KEY_SKIN = "skin";
    static constexpr const char* KEY_TUTORIAL = "tutorial";
    static constexpr const char* KEY_MAX_LEVEL = "max_level";
    static constexpr const char* KEY_CUR_LEVEL = "cur_level";
    static constexpr const char* KEY_SOUND_ON = "snd_on";
    static constexpr const char* KEY_MUSIC_ON = "music_on";
    static constexpr std::int32_t MAX_LEVEL = 17;

    UserData();  // reads the stored values; the preference store must be open
    ~UserData() override;

    // The most recently constructed UserData, or a new one kept for the rest of the process.
    static UserData& getInstance();

    bool IsCompletedTutorial() const override { return true; }
    std::int32_t TutorialStep() const override { return m_tutorialStep; }
    void SetTutorialStep(std::int32_t step) override { m_tutorialStep = step; }
    const std::string& Skin() const override { return m_skin; }
    void SetSkin(std::string skin) override { m_skin = std::move(skin); }
    std::optional<std::int32_t> GetClaim(const std::string& itemID) const override;
    const SongPtr& CurrentSong() const override { return m_currentSong; }
    void SetCurrentSong(SongPtr song) override { m_currentSong = std::move(song); }
    void Save() override;
    void Reset() override;
    engine::Routine ClaimSongAdsReward(SongPtr song, std::string rewardName,
                                       std::int32_t amount) override;

    bool IsSoundOn() const { return m_isSoundOn; }
    void SetIsSoundOn(bool on) { m_isSoundOn = on; }
    bool IsMusicOn() const { return m_isMusicOn; }
    void SetIsMusicOn(bool on) { m_isMusicOn = on; }
    std::int32_t MaxLevel() const { return m_maxLevel; }
    std::int32_t CurrentLevel() const { return m_currentLevel; }
    // At most MAX_LEVEL - 1; raises the highest level.
    void SetCurrentLevel(std::int32_t level);

    // Writes the six values and flushes the store.
    void _Save();

  private:
    void LoadPrefs();

    SongPtr m_currentSong;
    std::string m_skin;
    std::int32_t m_tutorialStep = 0;
    std::map<std::string, std::int32_t> m_claims;
    static inline UserData* s_userData = nullptr;
    std::int32_t m_currentLevel = 0;
    std::int32_t m_maxLevel = 0;
    bool m_isSoundOn = true;
    bool m_isMusicOn = true;
};

// The saved song index of the development song chooser.
class PlayerData {
  public:
    PlayerData() = delete;
    static constexpr const char* SavedSongId = "SavedSongId";
    static std::int32_t GetSavedSongId();
    static void UpdateSavedSongId(std::int32_t id);
};

}  // namespace Kivomar::Framework
