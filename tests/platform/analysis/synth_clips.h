#pragma once
// Clips made from formulas, so each test knows exactly what its audio holds.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine::analysis::testing {

inline audio::AudioClip SilentClip(double seconds, int rate = 44100, int channels = 1) {
    audio::AudioClip clip;
    clip.name = "synth";
    clip.channels = channels;
    clip.frequency = rate;
    clip.samples.assign(
        static_cast<size_t>(std::lround(seconds * rate)) * static_cast<size_t>(channels), 0.0f);
    return clip;
}

inline void AddTone(audio::AudioClip& clip, double hz, double from, double to, float amplitude) {
    const auto first = static_cast<size_t>(from * clip.frequency);
    const auto last = std::min(clip.SampleCount(), static_cast<size_t>(to * clip.frequency));
    for (size_t frame = first; frame < last; ++frame) {
        const float value =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz *
                                                    static_cast<double>(frame) / clip.frequency));
        for (int c = 0; c < clip.channels; ++c)
            clip.samples[frame * static_cast<size_t>(clip.channels) + static_cast<size_t>(c)] +=
                value;
    }
}

// A tone whose amplitude rises linearly over `attack` seconds from `from` and falls linearly
// over the last 0.1 s before `to` (an abrupt end is a click); `tremolo` (0-1) is the depth of a
// 6 Hz amplitude wobble, as a chorus or a bowed note has.
inline void AddSwell(audio::AudioClip& clip, double hz, double from, double to, double attack,
                     float amplitude, float tremolo = 0.0f) {
    constexpr double kRelease = 0.1;
    const auto first = static_cast<size_t>(from * clip.frequency);
    const auto last = std::min(clip.SampleCount(), static_cast<size_t>(to * clip.frequency));
    for (size_t frame = first; frame < last; ++frame) {
        const double t = static_cast<double>(frame) / clip.frequency;
        const double envelope = std::min({1.0, (t - from) / attack, (to - t) / kRelease});
        const double wobble = 1.0 - tremolo * 0.5 * (1.0 - std::cos(2 * std::numbers::pi * 6 * t));
        const auto value = static_cast<float>(amplitude * envelope * wobble *
                                              std::sin(2 * std::numbers::pi * hz * t));
        for (int c = 0; c < clip.channels; ++c)
            clip.samples[frame * static_cast<size_t>(clip.channels) + static_cast<size_t>(c)] +=
                value;
    }
}

// A plucked or struck note: four harmonics from `from`, dying away with a 0.4 s time constant.
inline void AddPluck(audio::AudioClip& clip, double hz, double from, float amplitude) {
    const auto first = static_cast<size_t>(from * clip.frequency);
    for (size_t frame = first; frame < clip.SampleCount(); ++frame) {
        const double t = static_cast<double>(frame - first) / clip.frequency;
        double value = 0;
        for (int harmonic = 1; harmonic <= 4; ++harmonic)
            value += std::sin(2 * std::numbers::pi * hz * harmonic * t) / harmonic;
        value *= amplitude * std::exp(-t / 0.4);
        for (int c = 0; c < clip.channels; ++c)
            clip.samples[frame * static_cast<size_t>(clip.channels) + static_cast<size_t>(c)] +=
                static_cast<float>(value);
    }
}

// Quiet white noise (a deterministic hash), the floor every recording has: over digital
// silence the log-compressed spectrum counts even the faintest leakage of a tone as new energy.
inline void AddNoiseFloor(audio::AudioClip& clip, float amplitude) {
    uint32_t state = 777;
    for (float& sample : clip.samples) {
        state = state * 1664525u + 1013904223u;
        sample += amplitude *
                  (static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f);
    }
}

inline audio::AudioClip ToneClip(double hz, double seconds, int rate = 44100,
                                 float amplitude = 0.5f) {
    audio::AudioClip clip = SilentClip(seconds, rate);
    AddTone(clip, hz, 0, seconds, amplitude);
    return clip;
}

// Short decaying noise bursts (a deterministic hash, not a random generator) at `times`.
inline audio::AudioClip ClickClip(const std::vector<double>& times, double seconds,
                                  int rate = 44100) {
    audio::AudioClip clip = SilentClip(seconds, rate);
    uint32_t state = 12345;
    for (double time : times) {
        const auto first = static_cast<size_t>(time * rate);
        for (size_t i = 0; i < static_cast<size_t>(rate / 20) && first + i < clip.samples.size();
             ++i) {
            state = state * 1664525u + 1013904223u;
            const float noise =
                static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            clip.samples[first + i] +=
                0.8f * noise * std::exp(-static_cast<float>(i) / (rate * 0.01f));
        }
    }
    return clip;
}

}  // namespace engine::analysis::testing
