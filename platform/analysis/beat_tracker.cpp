#include "platform/analysis/beat_tracker.h"

#include <algorithm>

#include <dsp/tempotracking/TempoTrackV2.h>

namespace engine::analysis {
namespace {

// The tracker reads the function in windows of 512 values; shorter input is padded with silence.
constexpr size_t kShortestFunction = 1024;
constexpr double kDefaultTempo = 120.0;  // the tracker's prior, bpm

float MedianInterval(const std::vector<float>& beats) {
    std::vector<float> intervals;
    for (size_t i = 1; i < beats.size(); ++i) intervals.push_back(beats[i] - beats[i - 1]);
    const auto middle = intervals.begin() + static_cast<std::ptrdiff_t>(intervals.size() / 2);
    std::nth_element(intervals.begin(), middle, intervals.end());
    return *middle;
}

}  // namespace

BeatTrack TrackBeats(const OnsetFunction& function, double duration) {
    std::vector<double> values(function.sharp.begin(), function.sharp.end());
    if (values.size() < kShortestFunction) values.resize(kShortestFunction, 0.0);

    TempoTrackV2 tracker(static_cast<float>(function.rate), static_cast<size_t>(function.hop));
    std::vector<double> beatPeriod(values.size()), tempi, frames;
    tracker.calculateBeatPeriod(values, beatPeriod, tempi, kDefaultTempo, false);
    tracker.calculateBeats(values, beatPeriod, frames);

    BeatTrack track;
    for (double frame : frames) {
        const double time = function.FrameTime(frame);
        if (time >= 0 && time < duration) track.beats.push_back(static_cast<float>(time));
    }
    if (track.beats.size() >= 2) track.tempo = 60.0f / MedianInterval(track.beats);
    return track;
}

}  // namespace engine::analysis
