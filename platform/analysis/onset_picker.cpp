#include "platform/analysis/onset_picker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::analysis {
namespace {

// Windows around a candidate frame, in seconds.
double Env(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v ? std::atof(v) : fallback;
}
const double kBeforeMax = Env("TM_PREMAX", 0.03);   // must be the largest value this far back...
const double kAfterMax = Env("TM_POSTMAX", 0.05);    // ...and this far ahead
const double kAverageSpan = Env("TM_PREAVG", 0.15);  // mean of the function over the past this long
const double kCombine = Env("TM_COMBINE", 0.03);     // notes closer than this are one onset
const float kThreshold = static_cast<float>(Env("TM_DELTA", 1.0));  // above that mean
const double kLatency = Env("TM_LATENCY", 0.0);  // onset detected this long after it sounds

int Frames(const OnsetFunction& function, double seconds) {
    return static_cast<int>(std::lround(seconds * function.rate / function.hop));
}

struct Peak {
    size_t frame;
    float height;
};

std::vector<Peak> FindPeaks(const OnsetFunction& function) {
    const std::vector<float>& values = function.values;
    const int beforeMax = Frames(function, kBeforeMax);
    const int afterMax = Frames(function, kAfterMax);
    const int averageSpan = std::max(1, Frames(function, kAverageSpan));
    const int combine = Frames(function, kCombine);
    const int count = static_cast<int>(values.size());

    std::vector<Peak> peaks;
    double runningSum = 0;  // of values[i - averageSpan, i]
    for (int i = 0; i < count; ++i) {
        runningSum += values[static_cast<size_t>(i)];
        if (i - averageSpan - 1 >= 0) runningSum -= values[static_cast<size_t>(i - averageSpan - 1)];
        const int spanFrames = std::min(i, averageSpan) + 1;
        const float value = values[static_cast<size_t>(i)];
        if (value < static_cast<float>(runningSum / spanFrames) + kThreshold) continue;
        const auto first = values.begin() + std::max(0, i - beforeMax);
        const auto last = values.begin() + std::min(count, i + afterMax + 1);
        if (value < *std::max_element(first, last)) continue;
        if (!peaks.empty() && i - static_cast<int>(peaks.back().frame) <= combine) continue;
        peaks.push_back({static_cast<size_t>(i), value});
    }
    return peaks;
}

}  // namespace

std::vector<Onset> PickOnsets(const OnsetFunction& function) {
    const std::vector<Peak> peaks = FindPeaks(function);
    float strongest = 0;
    for (const Peak& peak : peaks) strongest = std::max(strongest, peak.height);
    std::vector<Onset> onsets;
    onsets.reserve(peaks.size());
    for (const Peak& peak : peaks) {
        const double time = std::max(0.0, function.FrameTime(static_cast<double>(peak.frame)) - kLatency);
        onsets.push_back({static_cast<float>(time), peak.height / strongest});
    }
    return onsets;
}

}  // namespace engine::analysis
