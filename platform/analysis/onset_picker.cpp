#include "platform/analysis/onset_picker.h"

#include <algorithm>
#include <cmath>

namespace engine::analysis {
namespace {

// A peak must be the largest value this far back and this far ahead...
constexpr double kBeforeMax = 0.03;
constexpr double kAfterMax = 0.05;
// ...and stand this much above the mean of the function over the past 150 ms.
constexpr double kAverageSpan = 0.15;
constexpr float kSharpThreshold = 3.0f;
constexpr float kSoftThreshold = 2.0f;
constexpr double kCombine = 0.03;  // notes closer than this are one onset
// A soft peak comes this long after its onset: the moving average and the lag delay it.
constexpr double kSoftLatency = 0.06;
// A soft onset this close to a sharp one is the same note.
constexpr double kSameNote = 0.06;

struct Peak {
    double time;
    float height;
};

int Frames(const OnsetFunction& function, double seconds) {
    return static_cast<int>(std::lround(seconds * function.rate / function.hop));
}

std::vector<Peak> FindPeaks(const OnsetFunction& function, const std::vector<float>& values,
                            float threshold, double latency) {
    const int beforeMax = Frames(function, kBeforeMax);
    const int afterMax = Frames(function, kAfterMax);
    const int averageSpan = Frames(function, kAverageSpan);
    const int combine = Frames(function, kCombine);
    const int count = static_cast<int>(values.size());

    std::vector<Peak> peaks;
    int lastPeak = 0;
    double runningSum = 0;  // of values[i - averageSpan, i]
    for (int i = 0; i < count; ++i) {
        runningSum += values[static_cast<size_t>(i)];
        if (i - averageSpan - 1 >= 0)
            runningSum -= values[static_cast<size_t>(i - averageSpan - 1)];
        const double mean = runningSum / (std::min(i, averageSpan) + 1);
        const float value = values[static_cast<size_t>(i)];
        if (value < static_cast<float>(mean) + threshold) continue;
        const auto first = values.begin() + std::max(0, i - beforeMax);
        const auto last = values.begin() + std::min(count, i + afterMax + 1);
        if (value < *std::max_element(first, last)) continue;
        if (!peaks.empty() && i - lastPeak <= combine) continue;
        lastPeak = i;
        peaks.push_back({std::max(0.0, function.FrameTime(i) - latency), value});
    }
    return peaks;
}

void NormaliseHeights(std::vector<Peak>& peaks) {
    float strongest = 0;
    for (const Peak& peak : peaks)
        strongest = std::max(strongest, peak.height);
    for (Peak& peak : peaks)
        peak.height /= strongest;
}

bool NearAny(const std::vector<Peak>& peaks, double time) {
    const auto after = std::lower_bound(peaks.begin(), peaks.end(), time,
                                        [](const Peak& peak, double t) { return peak.time < t; });
    if (after != peaks.end() && after->time - time < kSameNote) return true;
    return after != peaks.begin() && time - std::prev(after)->time < kSameNote;
}

}  // namespace

std::vector<Onset> PickOnsets(const OnsetFunction& function) {
    std::vector<Peak> sharp = FindPeaks(function, function.sharp, kSharpThreshold, 0.0);
    std::vector<Peak> soft = FindPeaks(function, function.soft, kSoftThreshold, kSoftLatency);
    NormaliseHeights(sharp);
    NormaliseHeights(soft);

    std::vector<Peak> all = sharp;
    for (const Peak& peak : soft) {
        if (!NearAny(sharp, peak.time)) all.push_back(peak);
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Peak& a, const Peak& b) { return a.time < b.time; });

    std::vector<Onset> onsets;
    onsets.reserve(all.size());
    for (const Peak& peak : all)
        onsets.push_back({static_cast<float>(peak.time), peak.height});
    return onsets;
}

}  // namespace engine::analysis
