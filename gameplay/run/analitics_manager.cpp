/*
 * Builds named text parameters for analytics events and sends them to the SDK. LogEvent describes
 * the current run: BuildParameters picks the groups that belong to the event, and the Add helpers
 * read them from GlobalInfos at that moment, so callers must update GlobalInfos first.
 * LogSongImpression instead describes a song given by its arguments. Both take the event's name
 * from ConvertEnumToString.
 */
#include "gameplay/run/analitics_manager.h"

#include "gameplay/run/global_infos.h"
#include "platform/sdk/analytics.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

using Parameters = std::vector<engine::sdk::Parameter>;
using EventId = AnaliticsManager::EventId;

void Add(Parameters& parameters, const char* name, std::string value) {
    parameters.push_back({name, std::move(value)});
}

// 100, 37.5: the shortest text that reads back as the same float.
std::string ShortestText(float value) {
    // std::to_chars without a format or precision writes the shortest exact form, so 0.1f becomes
    // "0.1" where std::to_string would give "0.100000". It adds no terminating zero, so the string
    // is cut at result.ptr.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

// Describes the song and how it was reached. Song events start with this group; the performance
// and art groups follow where they apply.
void AddBase(Parameters& p) {
    Add(p, "song_id", GlobalInfos::songId);
    Add(p, "song_name", GlobalInfos::songName);
    Add(p, "type_song", GlobalEnumInfos::ConvertEnumToString(GlobalInfos::songType));
    Add(p, "level", std::to_string(GlobalInfos::level));
    Add(p, "item_source", GlobalEnumInfos::ConvertEnumToString(GlobalInfos::itemSource));
    Add(p, "unlock", GlobalEnumInfos::ConvertEnumToString(GlobalInfos::unlockType));
}

// These values change during a run, so the event carries whatever they hold when it is sent.
void AddPerformance(Parameters& p) {
    Add(p, "progress", ShortestText(GlobalInfos::progress));
    Add(p, "score", std::to_string(GlobalInfos::score));
    Add(p, "playtime", std::to_string(GlobalInfos::playTime));
}

void AddArt(Parameters& p) {
    Add(p, "art_name", GlobalInfos::artFileName);
}

// Does not build on AddBase: advertisement events carry the screen and the advertisement type in
// place of the song type, item source and unlock condition.
void AddAd(Parameters& p) {
    Add(p, "song_id", GlobalInfos::songId);
    Add(p, "song_name", GlobalInfos::songName);
    Add(p, "screen", GlobalEnumInfos::ConvertEnumToString(GlobalInfos::screenType));
    Add(p, "level", std::to_string(GlobalInfos::level));
    Add(p, "type", GlobalEnumInfos::ConvertEnumToString(GlobalInfos::adType));
}

// The parameters of an event of LogEvent; false for one it does not send.
bool BuildParameters(EventId id, Parameters& p) {
    // There is no default case, so a compiler that checks enum switches can point out a new event
    // that has no parameters assigned. Values outside the enum reach the final return.
    switch (id) {
        case EventId::Song_Fail:
            AddBase(p);
            AddPerformance(p);
            // Sent as "Yes" or "No". GameStateManager::GameDie sets the flag before it logs this
            // event, so it tells whether this death could still be continued.
            Add(p, "able_to_continue",
                AnaliticsManager::GetStringFromBool(GlobalInfos::ableToContinue));
            AddArt(p);
            return true;
        case EventId::Song_Game_Result:
            AddBase(p);
            AddPerformance(p);
            AddArt(p);
            return true;
        case EventId::Song_Start:
        case EventId::Song_End:
        case EventId::Song_Revive:
        case EventId::Song_Click:
        case EventId::Click_Continue:
        case EventId::Song_Preview:
        case EventId::Song_Preview_Click:
        case EventId::Song_ActionPhase:
            AddBase(p);
            AddArt(p);
            return true;
        case EventId::videoads_show_ready:
        case EventId::videoads_show:
        case EventId::videoads_show_failed:
        case EventId::videoads_finish:
        case EventId::videoads_click:
        case EventId::videoads_show_notready:
            AddAd(p);
            return true;
        // These events concern a song that need not be the current one, so its details have to
        // come as arguments to LogSongImpression.
        case EventId::Song_Suggest_Click:
        case EventId::Song_Suggest_Show:
        case EventId::Song_Shown_OnScreen:
            return false;
    }
    return false;
}

}  // namespace

std::string AnaliticsManager::ConvertEnumToString(EventId id) {
    // The position in the table is the enum value, so the order must follow EventId: value 2,
    // Song_Game_Result, gives "song_result". A new event needs its name at the matching index and
    // a larger array size.
    static constexpr std::array<const char*, 19> kNames = {"song_start",
                                                           "song_end",
                                                           "song_result",
                                                           "song_fail",
                                                           "song_revive",
                                                           "song_click",
                                                           "continue_impression",
                                                           "song_suggest_click",
                                                           "song_suggest_show",
                                                           "song_preview",
                                                           "song_preview_click",
                                                           "song_impression",
                                                           "song_ap",
                                                           "videoads_show_ready",
                                                           "videoads_show",
                                                           "videoads_show_failed",
                                                           "videoads_finish",
                                                           "videoads_click",
                                                           "videoads_show_notready"};
    // A negative value turns into a huge unsigned index, so the single upper bound check rejects
    // it too: both -1 and 19 give an empty string.
    const auto index = static_cast<size_t>(static_cast<std::int32_t>(id));
    return index < kNames.size() ? kNames[index] : "";
}

void AnaliticsManager::LogEvent(EventId eventId) {
    Parameters parameters;
    // A refused event leaves before the SDK is called, so nothing is sent for it.
    if (!BuildParameters(eventId, parameters)) return;
    engine::sdk::Analytics::LogEvent(ConvertEnumToString(eventId), parameters);
}

void AnaliticsManager::LogSongImpression(EventId eventId, const std::string& songId,
                                         const std::string& songName,
                                         Kivomar::Framework::SongType type, int level,
                                         Kivomar::Framework::UnlockType unlock) {
    const std::string name = ConvertEnumToString(eventId);
    // Any event with a name passes, not just the three that LogEvent refuses; only values outside
    // the table stop here.
    if (name.empty()) return;
    Parameters p;
    Add(p, "song_id", songId);
    Add(p, "song_name", songName);
    Add(p, "type_song", GlobalEnumInfos::ConvertEnumToString(type));
    Add(p, "level", std::to_string(level));
    // The one value not taken from the arguments: the item source is the current one in
    // GlobalInfos.
    Add(p, "item_source", GlobalEnumInfos::ConvertEnumToString(GlobalInfos::itemSource));
    Add(p, "unlock", GlobalEnumInfos::ConvertEnumToString(unlock));
    engine::sdk::Analytics::LogEvent(name, p);
}
