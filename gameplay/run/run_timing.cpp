/*
 * Measures how far each bat lands from the moment its drop was due. A launch stores the due time
 * under the drop's name; the bat looks that entry up, records the difference and removes the
 * entry. The median of the differences becomes a line of text.
 */
#include "gameplay/run/run_timing.h"

#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "platform/engine/game_object.h"

#include <algorithm>
#include <cmath>

void RunTiming::Watch(RhytmizationManager& driver, PathManager& paths) {
    driver.noteSpawned.Subscribe(*this,
                                 [this](int note, PaintDrop& drop) { Launched(note, drop); });
    paths.dropBatted.Subscribe(*this, [this](PaintDrop& drop) { Batted(drop); });
}

void RunTiming::Launched(int note, PaintDrop& drop) {
    if (note == 0) {  // a new run
        meetings_.clear();
        offsetsMs_.clear();
    }
    // Without movingLogic the flight counts as zero, so the drop is due at its launch.
    const float flight = drop.movingLogic ? drop.movingLogic->animTime : 0.0f;
    meetings_[drop.gameObject().name()] = time().time + flight;
}

void RunTiming::Batted(PaintDrop& drop) {
    const auto meeting = meetings_.find(drop.gameObject().name());
    // A drop with no entry, such as one already batted, adds no offset.
    if (meeting == meetings_.end()) return;
    // Bats come from a physics step, which tests the positions the tweens set at the step's own
    // moment: the clock reads that moment there.
    offsetsMs_.push_back((time().time - meeting->second) * 1000.0);
    meetings_.erase(meeting);
}

std::optional<double> RunTiming::MedianMs() const {
    if (offsetsMs_.empty()) return std::nullopt;
    std::vector<double> sorted = offsetsMs_;
    std::sort(sorted.begin(), sorted.end());
    const size_t middle = sorted.size() / 2;
    // Offsets -8, 4, 10 give 4; with -8, 4, 10, 20 the middle pair gives (4 + 10) / 2 = 7.
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

std::string RunTiming::Summary() const {
    return TimingSummary(MedianMs());
}

std::string TimingSummary(std::optional<double> median) {
    if (!median) return {};
    // Halves round away from zero: 0.4 reads as on time, -0.5 as 1 ms early.
    const long ms = std::lround(*median);
    if (ms == 0) return "Timing: on time";
    return "Timing: " + std::to_string(std::labs(ms)) + " ms " + (ms < 0 ? "early" : "late");
}
