#include "platform/analysis/beat_tracker.h"

#include <algorithm>
#include <cmath>

#include <dsp/tempotracking/TempoTrackV2.h>

namespace engine::analysis {
namespace {

// The tempo tracker reads the function in windows of 512 values; shorter input is padded.
constexpr size_t kShortestFunction = 1024;
constexpr double kDefaultTempo = 120.0;  // the tempo tracker's prior, bpm
constexpr int kPeriodMultiples = 4;      // the period is refined on its 4th multiple
constexpr double kTightness = 200.0;     // how hard the beat spacing holds to the period
constexpr double kBeyondMusic = 0.25;    // periods a beat may lie outside the first and last onset

// The tempo tracker's beat period, in frames, as the median over the song. Whole frames only.
double CoarsePeriod(const std::vector<double>& values, const OnsetFunction& function) {
    TempoTrackV2 tracker(static_cast<float>(function.rate), static_cast<size_t>(function.hop));
    std::vector<double> beatPeriod(values.size()), tempi;
    tracker.calculateBeatPeriod(values, beatPeriod, tempi, kDefaultTempo, false);
    const auto middle = beatPeriod.begin() + static_cast<std::ptrdiff_t>(beatPeriod.size() / 2);
    std::nth_element(beatPeriod.begin(), middle, beatPeriod.end());
    return *middle;
}

double Autocorrelation(const std::vector<double>& values, int lag) {
    double sum = 0;
    for (size_t i = static_cast<size_t>(lag); i < values.size(); ++i)
        sum += values[i] * values[i - static_cast<size_t>(lag)];
    return sum;
}

// A whole-frame period drifts off the beat within a minute; the autocorrelation peak near a
// multiple of it, refined by a parabola, gives the period to a fraction of a frame.
double RefinedPeriod(const std::vector<double>& values, double coarse) {
    const int centre = static_cast<int>(std::lround(coarse * kPeriodMultiples));
    if (centre - kPeriodMultiples - 1 < 1 ||
        centre + kPeriodMultiples + 1 >= static_cast<int>(values.size())) {
        return coarse;
    }
    int best = centre;
    for (int lag = centre - kPeriodMultiples; lag <= centre + kPeriodMultiples; ++lag) {
        if (Autocorrelation(values, lag) > Autocorrelation(values, best)) best = lag;
    }
    const double left = Autocorrelation(values, best - 1), mid = Autocorrelation(values, best),
                 right = Autocorrelation(values, best + 1);
    const double curvature = left - 2 * mid + right;
    const double offset = curvature < 0 ? 0.5 * (left - right) / curvature : 0.0;
    return (best + offset) / kPeriodMultiples;
}

// Beats by dynamic programming: each frame's best score is its onset strength plus the best
// earlier beat, penalised by how far the gap strays from the period (on a log scale).
std::vector<double> BeatFrames(const std::vector<double>& values, double period) {
    const int count = static_cast<int>(values.size());
    std::vector<double> score(values.size());
    std::vector<int> previous(values.size(), -1);
    const int nearest = std::max(1, static_cast<int>(std::lround(period / 2)));
    const int farthest = static_cast<int>(std::lround(period * 2));
    std::vector<double> penalty(static_cast<size_t>(farthest + 1));
    for (int gap = nearest; gap <= farthest; ++gap) {
        const double stray = std::log(gap / period);
        penalty[static_cast<size_t>(gap)] = kTightness * stray * stray;
    }
    for (int t = 0; t < count; ++t) {
        double best = 0;
        for (int gap = nearest; gap <= farthest && gap <= t; ++gap) {
            const double candidate =
                score[static_cast<size_t>(t - gap)] - penalty[static_cast<size_t>(gap)];
            if (previous[static_cast<size_t>(t)] < 0 || candidate > best) {
                best = candidate;
                previous[static_cast<size_t>(t)] = t - gap;
            }
        }
        score[static_cast<size_t>(t)] = values[static_cast<size_t>(t)] + std::max(0.0, best);
        if (best <= 0) previous[static_cast<size_t>(t)] = -1;
    }
    // The last beat is the best-scoring frame within one period of the end.
    int beat = count - 1;
    for (int t = std::max(0, count - static_cast<int>(period)); t < count; ++t) {
        if (score[static_cast<size_t>(t)] > score[static_cast<size_t>(beat)]) beat = t;
    }
    std::vector<double> frames;
    for (; beat >= 0; beat = previous[static_cast<size_t>(beat)])
        frames.push_back(beat);
    std::reverse(frames.begin(), frames.end());
    return frames;
}

// Zero mean, unit deviation, so the tightness means the same for loud and quiet songs.
std::vector<double> Standardised(const std::vector<float>& function) {
    std::vector<double> values(function.begin(), function.end());
    double mean = 0, square = 0;
    for (double v : values)
        mean += v;
    mean /= static_cast<double>(values.size());
    for (double v : values)
        square += (v - mean) * (v - mean);
    const double deviation = std::sqrt(square / static_cast<double>(values.size()));
    for (double& v : values)
        v = deviation > 0 ? (v - mean) / deviation : 0.0;
    return values;
}

}  // namespace

BeatTrack TrackBeats(const OnsetFunction& function, const std::vector<Onset>& onsets) {
    BeatTrack track;
    std::vector<double> values = Standardised(function.sharp);
    if (values.size() < 4 || onsets.empty()) return track;
    std::vector<double> padded = values;
    if (padded.size() < kShortestFunction) padded.resize(kShortestFunction, 0.0);
    const double coarse = CoarsePeriod(padded, function);
    if (!(coarse >= 2)) return track;  // also when the tracker found no period at all (NaN)
    const double period = RefinedPeriod(values, coarse);
    if (!(period >= 2) || period > static_cast<double>(values.size())) return track;
    const double margin = kBeyondMusic * function.FrameTime(period);
    const double first = onsets.front().timestamp - margin;
    const double last = onsets.back().timestamp + margin;
    for (double frame : BeatFrames(values, period)) {
        const double time = function.FrameTime(frame);
        if (time >= first && time <= last) track.beats.push_back(static_cast<float>(time));
    }
    if (track.beats.size() >= 2)
        track.tempo = static_cast<float>(60.0 / function.FrameTime(period));
    return track;
}

}  // namespace engine::analysis
