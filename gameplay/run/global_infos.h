#pragma once
// The process-wide record of the current song and song run. Static only; it survives scene
// changes and is never persisted. Most fields exist for the analytics events; a few hand facts
// between parts that hold no references to each other (the own song, the chosen painting).

#include "content/note_data.h"
#include "core/catalogue/song_data.h"
#include "core/catalogue/song_enums.h"
#include "core/statemachine/state_intent_data.h"
#include "gameplay/run/global_enum_infos.h"
#include "platform/analysis/analysis_tracks.h"
#include "platform/audio/audio_clip.h"

#include <memory>
#include <string>
#include <vector>

class GlobalInfos {
  public:
    GlobalInfos() = delete;
    using SongTypeValue = Kivomar::Framework::SongType;
    using UnlockTypeValue = Kivomar::Framework::UnlockType;
    static inline const std::string kNotDefinedYet = "Not Defined Yet";

    static inline std::string songId = kNotDefinedYet;
    static inline std::string songName = kNotDefinedYet;
    static inline SongTypeValue songType = SongTypeValue::SongList;
    static inline int level = 0;
    static inline GlobalEnumInfos::ItemSource itemSource = GlobalEnumInfos::ItemSource::SongList;
    static inline UnlockTypeValue unlockType = UnlockTypeValue::Default;
    static inline float progress = 0;  // percent, 0-100
    static inline int score = 0;
    static inline int playTime = 0;
    static inline int note_midi = 0;
    static inline int playtime_midi = 0;
    static inline int currency_earned = 0;
    static inline int currency_type = 0;
    static inline std::string challenge = kNotDefinedYet;
    static inline std::string obstacle = kNotDefinedYet;
    static inline GlobalEnumInfos::AdEventType adType = GlobalEnumInfos::AdEventType::UnlockSong;
    static inline bool ableToContinue = true;
    static inline GlobalEnumInfos::ScreenType screenType = GlobalEnumInfos::ScreenType::home;
    static inline std::string artFileName = kNotDefinedYet;
    static inline std::vector<std::string> songNames;
    static inline std::vector<std::string> songPaths;
    static inline std::shared_ptr<const engine::audio::AudioClip> playerSongClip;
    static inline std::shared_ptr<const engine::analysis::AnalysisTracks> playerSongRhythmData;
    // The notes made from it at the chosen difficulty, lanes in `stringIndex`; empty: one note
    // per onset.
    static inline std::vector<Kivomar::ContentReader::NoteData> playerSongChart;
    static inline bool PlayerLocalSong = false;
    // The own-song entry's intent, with which the import enters the play state.
    static inline Kivomar::Framework::IntentPtr stateIntentData;
    static inline bool adsAreReady = false;
    // The own-song entry's video has been shown in this run of the game: later visits open
    // the list without it.
    static inline bool ownSongVideoShown = false;
    static inline Kivomar::Framework::SongPtr currentSongData;  // the list row clicked last
    static inline int currentIncomeValue = 0;

    static void UpdateSongId(std::string value) { songId = std::move(value); }
    static void UpdateSongName(std::string value) { songName = std::move(value); }
    static void UpdateSongType(SongTypeValue value) { songType = value; }
    static void UpdateLevel(int value) { level = value; }
    static void UpdateItemSource(GlobalEnumInfos::ItemSource value) { itemSource = value; }
    static void UpdateUnclockType(UnlockTypeValue value) { unlockType = value; }
    static void UpdateProgress(float value) { progress = value; }
    static void UpdateScore(int value) { score = value; }
    static void UpdatePlayTime(int value) { playTime = value; }
    static void UpdateNoteMidi(int value) { note_midi = value; }
    static void UpdatePlayTimeMidi(int value) { playtime_midi = value; }
    static void UpdateCurrencyEarned(int value) { currency_earned = value; }
    static void UpdateCurrencyType(int value) { currency_type = value; }
    static void UpdateChallengeType(std::string value) { challenge = std::move(value); }
    static void UpdateObstacle(std::string value) { obstacle = std::move(value); }
    static void UpdateAdType(GlobalEnumInfos::AdEventType value) { adType = value; }
    static void UpdateAbleToContinue(bool value) { ableToContinue = value; }
    static void UpdateScreenType(GlobalEnumInfos::ScreenType value) { screenType = value; }
    static void UpdatePaintingFileName(std::string value) { artFileName = std::move(value); }

    // Tests: every field back to its value at program start.
    static void Reset();
};
