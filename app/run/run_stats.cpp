#include "app/run/run_stats.h"

#include "gameplay/miss_shot_cather.h"
#include "gameplay/music_manager.h"
#include "gameplay/paint_drop.h"
#include "gameplay/path_manager.h"
#include "gameplay/rhytmization_manager.h"
#include "platform/engine/game_object.h"

#include <algorithm>
#include <cmath>

void RunStats::Watch(RhytmizationManager& driver, PathManager& paths, MissShotCather& catcher,
                     MusicManager& music) {
    music_ = music;
    driver_ = driver;
    driver.noteSpawned.Subscribe(*this, [this](int note, PaintDrop& drop) {
        ++spawned;
        noteTimes_[drop.gameObject().name()] =
            RhytmizationManager::currentKivoBinTimestamps.at(static_cast<size_t>(note)).timeAppear;
    });
    paths.dropBatted.Subscribe(*this, [this](PaintDrop& drop) { OnBatted(drop); });
    catcher.missCounted.Subscribe(*this, [this] { ++misses; });
}

void RunStats::OnBatted(PaintDrop& drop) {
    ++hits;
    const auto note = noteTimes_.find(drop.gameObject().name());
    if (note == noteTimes_.end() || !drop.movingLogic || !driver_) return;
    // The audio runs at the clock's rate, so its position at the arrival moment is the position
    // now moved by the time between. Both are taken at this step's moment, not the frame's.
    const double untilArrival = drop.movingLogic->arrivalTime() - time().time;
    const double audioAtArrival = driver_->SongPositionNow() + untilArrival;
    syncErrors.push_back(audioAtArrival - note->second);
    noteTimes_.erase(note);
}

void RunStats::LateUpdate() {
    if (music_ && music_->delayedAudioSource->isPlaying()) {
        audioSeconds = std::max(audioSeconds, static_cast<double>(music_->GetCurrentSongTime()));
    }
}

RunStats::Spread RunStats::SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    for (double& value : values)
        value = std::abs(value);
    std::sort(values.begin(), values.end());
    auto at = [&values](double share) {
        const size_t index =
            static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
        return values[std::min(index, values.size() - 1)];
    };
    return {at(0.5), at(0.95), values.back()};
}
