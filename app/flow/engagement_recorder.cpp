/*
 * Gathers what the callers report about a song, its performance and its source into one stored
 * context. Each overload overwrites its own fields, leaves the others as they were, and returns
 * the recorder so that calls can be chained.
 */
#include "app/flow/engagement_recorder.h"

#include "framework/catalogue/song_data.h"
#include "framework/catalogue/song_enums.h"
#include "framework/catalogue/song_performance.h"

#include <string>

using namespace Kivomar::Framework;
using Kivomar::HarborSDK::IEngagementAnalyticService;

IEngagementAnalyticService& EngagementRecorder::UpdateContext(const ISongData& songData) {
    context_.SongId = songData.Id();
    context_.SongName = songData.Name();
    context_.SongType = songData.Type() == SongType::LocalSong ? "LocalSong" : "SongList";
    context_.Level = std::to_string(songData.Level());
    context_.Unlock = UnlockTypeName(songData.UnlockCondition());
    return *this;
}

IEngagementAnalyticService& EngagementRecorder::UpdateContext(const SongPerformance& perf) {
    context_.Progress = perf.Progress;
    context_.Score = perf.Score;
    context_.PlayTime = perf.PlayTime;
    return *this;
}

IEngagementAnalyticService& EngagementRecorder::UpdateContext(SongSource source) {
    // Indexed by the enum's numeric value: the names must keep the order of SongSource, and its
    // values must stay within 0 to 3.
    static constexpr const char* kNames[] = {"SongList", "Suggestion", "Replay", "Other"};
    context_.ItemSource = kNames[static_cast<int>(source)];
    return *this;
}
