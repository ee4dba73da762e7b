#pragma once
// The game-side analytics reporter: each event's parameters are read from GlobalInfos at the
// moment of sending, all as text, and go straight to the analytics SDK (no service, no enable
// check, no name sanitising).

#include "core/catalogue/song_enums.h"

#include <cstdint>
#include <string>

class AnaliticsManager {
  public:
    AnaliticsManager() = delete;

    enum class EventId : std::int32_t {
        Song_Start = 0,
        Song_End = 1,
        Song_Game_Result = 2,
        Song_Fail = 3,
        Song_Revive = 4,
        Song_Click = 5,
        Click_Continue = 6,
        Song_Suggest_Click = 7,
        Song_Suggest_Show = 8,
        Song_Preview = 9,
        Song_Preview_Click = 10,
        Song_Shown_OnScreen = 11,
        Song_ActionPhase = 12,
        videoads_show_ready = 13,
        videoads_show = 14,
        videoads_show_failed = 15,
        videoads_finish = 16,
        videoads_click = 17,
        videoads_show_notready = 18,
    };

    static void Initialize() {}
    // Song_Suggest_Click, Song_Suggest_Show, Song_Shown_OnScreen and values past 18 send
    // nothing: those go through LogSongImpression.
    static void LogEvent(EventId eventId);
    static void LogSongImpression(EventId eventId, const std::string& songId,
                                  const std::string& songName, Kivomar::Framework::SongType type,
                                  int level, Kivomar::Framework::UnlockType unlock);
    // The event's name ("song_start", ...); "" past 18.
    static std::string ConvertEnumToString(EventId id);
    static std::string GetStringFromBool(bool b) { return b ? "Yes" : "No"; }
};
