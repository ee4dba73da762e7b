/*
 * Measures a song run from events and per-frame sampling. A spawned drop opens a flight,
 * LateUpdate keeps refreshing its last two positions short of the paddle line, and the bat event
 * closes it and turns those positions into a sync error. Watch must run before the first drop
 * spawns, since a drop without a flight adds to the hits but yields no timing.
 */
#include "app/run/run_stats.h"

#include "gameplay/audio/music_manager.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "platform/engine/game_object.h"

#include <algorithm>
#include <cmath>

void RunStats::Watch(RhytmizationManager& driver, PathManager& paths, MissShotCather& catcher,
                     MusicManager& music) {
    music_ = music;
    canvas_ = driver.paintOnCanvas;
    paddleLine_ = paths.endMovePoint;
    driver.noteSpawned.Subscribe(*this, [this, &driver](int note, PaintDrop& drop) {
        ++spawned;
        Flight& flight = flights_[drop.gameObject().name()];
        flight.drop = drop.transform();
        flight.noteTime =
            RhytmizationManager::currentKivoBinTimestamps.at(static_cast<size_t>(note)).timeAppear;
        flight.launchDelay = driver.currentTime - flight.noteTime;
    });
    paths.dropBatted.Subscribe(*this, [this](PaintDrop& drop) { OnBatted(drop); });
    catcher.missCounted.Subscribe(*this, [this] { ++misses; });
}

// Its last leg runs straight at an even speed and ends on the line, where it rests for that
// frame: the two sightings before the line give the moment it got there, between frames.
double RunStats::ArrivalAtTheLine(const Flight& flight) const {
    // With z 3 at 1.00 s, z 2 at 1.02 s and the line at z 1, the speed is 50 per second, so the
    // arrival is 1.02 + 1/50 = 1.04 s.
    const float lineZ = paddleLine_->position().z;
    const double speed = (flight.earlierZ - flight.lastZ) / (flight.lastAt - flight.earlierAt);
    return flight.lastAt + (flight.lastZ - lineZ) / speed;
}

void RunStats::OnBatted(PaintDrop& drop) {
    ++hits;
    const auto flight = flights_.find(drop.gameObject().name());
    if (flight == flights_.end() || !music_ || !paddleLine_) return;
    // Both times start at -1 and shift along, so earlierAt turns non-negative only at the second
    // sighting; with fewer there is no speed to extend.
    if (flight->second.earlierAt >= 0) {
        const double audioAtArrival =
            music_->songClock().AudioPositionAt(ArrivalAtTheLine(flight->second));
        // Positive means late: audio at 12.03 s for a note at 12.00 s gives 0.03. The launch delay
        // goes in alongside, so both lists share indices.
        syncErrors.push_back(audioAtArrival - flight->second.noteTime);
        launchDelays.push_back(flight->second.launchDelay);
    }
    flights_.erase(flight);
}

// After the tweens: the positions this frame shows, at this frame's time.
void RunStats::LateUpdate() {
    if (music_ && music_->delayedAudioSource->isPlaying()) {
        audioSeconds = std::max(audioSeconds, static_cast<double>(music_->GetCurrentSongTime()));
    }
    SampleReveal();
    if (!paddleLine_) return;
    const float lineZ = paddleLine_->position().z;
    // Drops that vanished without being batted go first, because the loop dereferences every
    // remaining one.
    std::erase_if(flights_, [](const auto& entry) { return !entry.second.drop; });
    for (auto& [name, flight] : flights_) {
        const float z = flight.drop->position().z;
        // A drop resting on the line would make its speed look too low.
        if (z <= lineZ) continue;
        flight.earlierAt = flight.lastAt;
        flight.earlierZ = flight.lastZ;
        flight.lastAt = time().time;
        flight.lastZ = z;
    }
}

void RunStats::SampleReveal() {
    const auto& notes = RhytmizationManager::currentKivoBinTimestamps;
    if (!music_ || !canvas_ || notes.size() < 2 || revealed.size() == std::size(kRevealCheckpoints))
        return;
    const double now = music_->GetCurrentSongTime();
    for (int checkpoint : kRevealCheckpoints) {
        if (revealed.contains(checkpoint)) continue;
        // The note whose index is that share of the last index, as completion counts.
        const auto index = static_cast<size_t>(
            std::ceil(checkpoint / 100.0 * static_cast<double>(notes.size() - 1)));
        // Of 10 notes, 25 % gives ceil(0.25 * 9) = index 3. Checkpoints ascend, so once one is not
        // due, neither are the later ones.
        if (now < notes[std::min(index, notes.size() - 1)].timeAppear) break;
        revealed[checkpoint] = canvas_->UncoveredShare();
    }
}

// Takes a copy, so sorting magnitudes leaves the caller's order and signs intact.
RunStats::Spread RunStats::SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    for (double& value : values)
        value = std::abs(value);
    std::sort(values.begin(), values.end());
    // Nearest rank, without averaging: the median of four values is the second, index ceil(0.5 *
    // 4) - 1 = 1.
    auto at = [&values](double share) {
        const size_t index =
            static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
        return values[std::min(index, values.size() - 1)];
    };
    return {at(0.5), at(0.95), values.back()};
}
