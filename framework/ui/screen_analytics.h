#pragma once
// Where the screens' analytics events go. The services layer brings the real analytics; until a
// screen is given one, its events reach only the debug log.

#include "framework/catalogue/song_data.h"
#include "framework/catalogue/song_enums.h"

#include <string>

class ScreenAnalytics {
  public:
    virtual ~ScreenAnalytics() = default;
    // An engagement event ("song_click", ...) with the analytics context updated from `song`.
    virtual void LogSongEvent(const std::string& eventName,
                              const Kivomar::Framework::SongPtr& song) = 0;
    // An impression of the game-side reporter, by its event enumerator ("Song_Click", ...),
    // with the song's id, name, type, level and unlock condition.
    virtual void LogSongImpression(const std::string& eventId,
                                   const Kivomar::Framework::ISongData& song) = 0;
    // A game-side event without song values, by its enumerator ("Click_Continue", ...).
    virtual void LogEvent(const std::string& eventId) = 0;
    virtual void SetSongSource(Kivomar::Framework::SongSource source) = 0;
};
