/*
 * Builds the metronome clip for the timing calibration and turns taps into one offset. The clip
 * and TapOffset share the same beat constants, so a tap is measured against the spots where the
 * clicks were written. TrimmedMedianMs then reduces the collected offsets to whole milliseconds.
 */
#include "gameplay/calibration/calibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calibration {

namespace {

constexpr double kClickSeconds = 0.03;
constexpr double kClickHz = 1600;

// Needs at least one value. The parameter is a copy, so sorting leaves the caller's order alone.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

std::shared_ptr<engine::audio::AudioClip> MetronomeClip(int rate) {
    auto clip = std::make_shared<engine::audio::AudioClip>();
    clip->name = "metronome";
    clip->channels = 1;
    clip->frequency = rate;
    // 1.0 + 0.6 * 24 = 15.4 s, which leaves one beat's room after the last click starts at 14.8 s.
    const double length = kFirstBeat + kBeatSeconds * kBeats;
    clip->samples.assign(static_cast<size_t>(length * rate), 0.0f);
    const auto clickFrames = static_cast<size_t>(kClickSeconds * rate);
    for (int beat = 0; beat < kBeats; ++beat) {
        const auto start =
            static_cast<size_t>(std::lround((kFirstBeat + beat * kBeatSeconds) * rate));
        for (size_t i = 0; i < clickFrames && start + i < clip->samples.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double fade = 1.0 - t / kClickSeconds;
            clip->samples[start + i] =
                static_cast<float>(0.6 * fade * std::sin(2 * std::numbers::pi * kClickHz * t));
        }
    }
    return clip;
}

double TapOffset(double heard) {
    const double beats = std::round((heard - kFirstBeat) / kBeatSeconds);
    // The clamp keeps early and late taps on real clicks: heard at 0.2 s rounds to beat -1,
    // becomes beat 0 and gives -0.8 s.
    const double nearest = kFirstBeat + std::clamp(beats, 0.0, kBeats - 1.0) * kBeatSeconds;
    return heard - nearest;
}

std::optional<int> TrimmedMedianMs(std::vector<double> offsetsSeconds) {
    if (offsetsSeconds.empty()) return std::nullopt;
    const double first = Median(offsetsSeconds);
    std::erase_if(offsetsSeconds,
                  [first](double offset) { return std::abs(offset - first) > kOutlierSeconds; });
    // Offsets of 0 and 0.4 s have the median 0.2, both lie further than 0.12 from it and are
    // erased, so the result is 200.
    if (offsetsSeconds.empty()) return static_cast<int>(std::lround(first * 1000));  // no two agree
    return static_cast<int>(std::lround(Median(offsetsSeconds) * 1000));
}

}  // namespace calibration
