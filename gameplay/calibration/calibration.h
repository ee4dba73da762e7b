#pragma once
// The maths of the timing calibration: a metronome clip, each tap's offset from the nearest
// click as heard, and the offset the taps agree on: the median of those within 120 ms of the
// first median, so a missed beat or a double tap does not pull it.

#include "platform/audio/audio_clip.h"

#include <memory>
#include <optional>
#include <vector>

namespace calibration {

inline constexpr int kBeats = 24;  // the player taps about 20 of them
inline constexpr int kTapsWanted = 20;
inline constexpr double kBeatSeconds = 0.6;  // 100 beats a minute: easy to follow
inline constexpr double kFirstBeat = 1.0;    // seconds into the clip: time to get ready
inline constexpr double kOutlierSeconds = 0.12;

// kBeats short clicks (a 1.6 kHz tone, 30 ms, decaying) kBeatSeconds apart from kFirstBeat.
std::shared_ptr<engine::audio::AudioClip> MetronomeClip(int rate = 48000);

// How far the heard clip position `heard` is past its nearest click (negative: before it).
double TapOffset(double heard);

// The offsets' median without outliers, in whole milliseconds; none without an offset.
std::optional<int> TrimmedMedianMs(std::vector<double> offsetsSeconds);

}  // namespace calibration
