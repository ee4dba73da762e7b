#include "platform/analysis/onset_picker.h"

#include <algorithm>
#include <cmath>

namespace engine::analysis {
namespace {

// A peak must be the largest value this far back and this far ahead...
constexpr double kBeforeMax = 0.03;
constexpr double kAfterMax = 0.05;
// ...and stand this much above the mean of the function over a short past span. The sharp
// span is shorter than a sixteenth note, so a loud note does not hide the next one.
struct PeakRule {
    float threshold;
    double averageSpan;  // seconds
};
constexpr PeakRule kSharpRule{3.0f, 0.1};
constexpr PeakRule kSoftRule{1.75f, 0.15};
constexpr double kCombine = 0.03;  // notes closer than this are one onset
// A soft peak this far below the highest soft value 50-300 ms before it is the same note still
// swelling (a bowed note's second rise), not a new one.
constexpr float kSwell = 0.7f;
constexpr double kSwellFrom = 0.3;
constexpr double kSwellTo = 0.05;
// A soft onset starts where its rise does: back from the peak, within 200 ms, to the first
// frame at most 20% of the way from the lowest value there up to the peak...
constexpr double kLongestRise = 0.2;
constexpr float kRiseStart = 0.2f;
// ...and a slow attack is heard that long before its rise stands out of the other notes.
constexpr double kQuietAttack = 0.05;
// A soft onset within 150 ms of a sharp one is the same note: the soft function peaks late and
// wide, and a swell may cross the sharp threshold halfway up.
constexpr double kSameNote = 0.15;

// A peak with nothing louder than this RMS (-65 dBFS) in the 100 ms from it is no note: the log
// compression still finds "onsets" in the dither and codec noise of a silent end. (The peak's own
// frame would not do: a note rising from silence is that quiet at its first frame.)
constexpr float kSilence = 0.00056f;
constexpr double kHeardWithin = 0.1;

struct Peak {
    int frame;
    double time;
    float height;
};

int Frames(const OnsetFunction& function, double seconds) {
    return static_cast<int>(std::lround(seconds * function.rate / function.hop));
}

bool Heard(const OnsetFunction& function, int frame) {
    const auto first = function.level.begin() + frame;
    const auto last = function.level.begin() + std::min(static_cast<int>(function.level.size()),
                                                        frame + Frames(function, kHeardWithin) + 1);
    return *std::max_element(first, last) >= kSilence;
}

std::vector<Peak> FindPeaks(const OnsetFunction& function, const std::vector<float>& values,
                            const PeakRule& rule) {
    const int beforeMax = Frames(function, kBeforeMax);
    const int afterMax = Frames(function, kAfterMax);
    const int averageSpan = Frames(function, rule.averageSpan);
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
        if (value < static_cast<float>(mean) + rule.threshold) continue;
        const auto first = values.begin() + std::max(0, i - beforeMax);
        const auto last = values.begin() + std::min(count, i + afterMax + 1);
        if (value < *std::max_element(first, last)) continue;
        if (!Heard(function, i)) continue;
        if (!peaks.empty() && i - lastPeak <= combine) continue;
        lastPeak = i;
        peaks.push_back({i, function.FrameTime(i), value});
    }
    return peaks;
}

bool StillSwelling(const OnsetFunction& function, const Peak& peak) {
    const int from = peak.frame - Frames(function, kSwellFrom);
    const int to = peak.frame - Frames(function, kSwellTo);
    if (to < 0) return false;
    const auto first = function.soft.begin() + std::max(0, from);
    const float highest = *std::max_element(first, function.soft.begin() + to + 1);
    return peak.height < kSwell * highest;
}

double RiseStart(const OnsetFunction& function, const Peak& peak) {
    const std::vector<float>& values = function.soft;
    const int first = std::max(0, peak.frame - Frames(function, kLongestRise));
    const auto lowest = *std::min_element(values.begin() + first, values.begin() + peak.frame + 1);
    const float start = lowest + kRiseStart * (peak.height - lowest);
    int frame = peak.frame;
    while (frame > first && values[static_cast<size_t>(frame - 1)] > start)
        --frame;
    return function.FrameTime(frame);
}

std::vector<Peak> SoftOnsets(const OnsetFunction& function) {
    std::vector<Peak> onsets;
    for (Peak peak : FindPeaks(function, function.soft, kSoftRule)) {
        if (StillSwelling(function, peak)) continue;
        peak.time = std::max(0.0, RiseStart(function, peak) - kQuietAttack);
        onsets.push_back(peak);
    }
    return onsets;
}

void NormaliseHeights(std::vector<Peak>& peaks) {
    float strongest = 0;
    for (const Peak& peak : peaks)
        strongest = std::max(strongest, peak.height);
    for (Peak& peak : peaks)
        peak.height /= strongest;
}

bool SameNoteAsAny(const std::vector<Peak>& sharp, double time) {
    const auto after = std::lower_bound(sharp.begin(), sharp.end(), time - kSameNote,
                                        [](const Peak& peak, double t) { return peak.time <= t; });
    return after != sharp.end() && after->time < time + kSameNote;
}

}  // namespace

std::vector<Onset> PickOnsets(const OnsetFunction& function) {
    std::vector<Peak> sharp = FindPeaks(function, function.sharp, kSharpRule);
    std::vector<Peak> soft = SoftOnsets(function);
    NormaliseHeights(sharp);
    NormaliseHeights(soft);

    std::vector<Peak> all = sharp;
    for (const Peak& peak : soft) {
        if (!SameNoteAsAny(sharp, peak.time)) all.push_back(peak);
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
