/*
 * Synthesises the sound effects as mono float samples and packs them into 16-bit WAV bytes. Each
 * effect starts from a silent buffer that fixes its length, mixes decaying tones and filtered
 * noise into it, and ends in Finish, which rescales the whole. Layer amplitudes therefore matter
 * only relative to one another. The noise layers of an effect share one seeded generator, so
 * changing the order of the AddNoise calls changes the sound.
 */
#include "tools/sfxgen/sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/common/rng.h"

namespace tools::sfxgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDt = 1.0f / kSampleRate;

Samples Silence(float seconds) {
    return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// A decaying sine partial added into `out` from `start` seconds.
void AddTone(Samples& out, float start, float frequency, float amplitude, float decay,
             float glide = 0) {
    float phase = 0;
    for (size_t i = static_cast<size_t>(start * kSampleRate); i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt - start;
        // The phase is summed sample by sample so that a glide bends the pitch without jumps. With
        // 820 Hz and a glide of -0.8, the pitch after 0.12 s is 820 * 0.904, about 741 Hz.
        phase += 2 * kPi * frequency * (1 + glide * t) * kDt;
        out[i] += amplitude * std::exp(-t / decay) * std::sin(phase);
    }
}

// Two-pole resonant band-pass over white noise, its centre sliding from `from` to `to` Hz, under
// an attack-decay envelope: the body of every splash.
void AddNoise(Samples& out, Rng& rng, float from, float to, float q, float amplitude, float attack,
              float decay) {
    float y1 = 0, y2 = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        const float progress = t / (static_cast<float>(out.size()) * kDt);
        // Slides by equal ratios, not equal steps: from 1800 to 500 Hz the halfway centre is about
        // 949 Hz. Both ends must be above zero.
        const float centre = from * std::pow(to / from, progress);
        // The pole radius: a higher q brings r closer to 1, which narrows the band and lets it
        // ring longer.
        const float r = std::exp(-kPi * centre / q * kDt);
        const float c = 2 * r * std::cos(2 * kPi * centre * kDt);
        const float x = static_cast<float>(rng.Range(-1, 1));
        const float y = (1 - r) * x + c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        // A linear rise over `attack` seconds times an exponential fall. `attack` must be above
        // zero, or the first sample would compute 0 / 0.
        const float envelope = std::min(1.0f, t / attack) * std::exp(-t / decay);
        out[i] += amplitude * envelope * y * q * 0.5f;
    }
}

// Scales to the given peak and fades the last few milliseconds, so no effect ends in a click.
Samples Finish(Samples samples, float peak) {
    float highest = 0;
    for (float s : samples)
        highest = std::max(highest, std::abs(s));
    // An all-zero buffer gets gain 0 and stays silent instead of dividing by zero.
    const float gain = highest > 0 ? peak / highest : 0;
    // A buffer shorter than the fade is faded over its whole length.
    const size_t fade = std::min(samples.size(), static_cast<size_t>(0.005f * kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t left = samples.size() - i;
        // `left` is 1 at the last sample, so the fade ends at 1 / fade of the level, one step
        // short of zero.
        samples[i] *= gain * (left < fade ? static_cast<float>(left) / fade : 1.0f);
    }
    return samples;
}

}  // namespace

Samples Bat(uint64_t seed) {
    Rng rng(seed);
    Samples out = Silence(0.12f);
    AddTone(out, 0, 820, 1.0f, 0.018f, -0.8f);
    // The higher partial dies out in less than half the time, leaving the falling low one.
    AddTone(out, 0, 1930, 0.45f, 0.008f);
    AddNoise(out, rng, 3000, 2000, 2, 0.5f, 0.0005f, 0.004f);
    return Finish(std::move(out), 0.6f);
}

Samples CanvasSplash(uint64_t seed) {
    Rng rng(seed);
    Samples out = Silence(0.3f);
    AddNoise(out, rng, 1800, 500, 1.5f, 1.0f, 0.003f, 0.06f);
    AddNoise(out, rng, 5000, 3000, 1.2f, 0.25f, 0.001f, 0.02f);
    // The glide lowers this thump from 140 Hz to about 77 Hz by the end of the 0.3 s.
    AddTone(out, 0, 140, 0.6f, 0.05f, -1.5f);
    return Finish(std::move(out), 0.5f);
}

Samples MissSplash(uint64_t seed) {
    Rng rng(seed);
    Samples out = Silence(0.45f);
    AddNoise(out, rng, 1200, 250, 1.2f, 1.0f, 0.006f, 0.12f);
    AddNoise(out, rng, 3500, 1200, 1.0f, 0.3f, 0.002f, 0.05f);
    AddTone(out, 0, 95, 0.7f, 0.09f, -1.2f);
    return Finish(std::move(out), 0.55f);
}

Samples Click(uint64_t seed) {
    Rng rng(seed);
    Samples out = Silence(0.035f);
    AddTone(out, 0, 2400, 1.0f, 0.004f);
    // Equal ends keep the noise band at a fixed centre.
    AddNoise(out, rng, 6000, 6000, 3, 0.4f, 0.0003f, 0.002f);
    return Finish(std::move(out), 0.35f);
}

// Two short falling notes, soft: a run of bats just ended, under the miss's own splash.
Samples ComboBreak(uint64_t seed) {
    Rng rng(seed);
    Samples out = Silence(0.3f);
    AddTone(out, 0, 660, 1.0f, 0.05f, -0.6f);
    // Enters while the first note still rings, at about a fifth of its starting level (e^-1.6).
    AddTone(out, 0.08f, 440, 0.9f, 0.07f, -0.6f);
    AddNoise(out, rng, 2000, 900, 2, 0.08f, 0.001f, 0.02f);
    return Finish(std::move(out), 0.3f);
}

Samples StarChime(uint64_t seed) {
    Rng rng(seed);
    Samples out = Silence(1.0f);
    // Bell partials (1, 2.76, 5.4 of the note): E6, then B6 a fifth above.
    for (const auto& [start, note] : {std::pair{0.0f, 1318.5f}, std::pair{0.12f, 1975.5f}}) {
        AddTone(out, start, note, 1.0f, 0.35f);
        // The higher a partial, the weaker it is and the sooner it fades, so the note itself is
        // left ringing.
        AddTone(out, start, note * 2.76f, 0.35f, 0.12f);
        AddTone(out, start, note * 5.4f, 0.12f, 0.05f);
    }
    AddNoise(out, rng, 8000, 8000, 4, 0.05f, 0.001f, 0.01f);
    return Finish(std::move(out), 0.5f);
}

std::vector<uint8_t> EncodeWav(const Samples& samples) {
    std::vector<uint8_t> out;
    auto word = [&out](uint32_t value, int bytes) {
        // Writes the low byte first, as WAV requires, whatever the machine's own byte order.
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    };
    auto text = [&out](const char* four) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(four[i]));
    };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    text("RIFF");
    // The size leaves out the 8 bytes of "RIFF" and itself: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    word(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    word(16, 4);
    word(1, 2);  // PCM
    word(1, 2);  // mono
    word(kSampleRate, 4);
    // Bytes per second; one mono frame is 2 bytes, as the next field says.
    word(kSampleRate * 2, 4);
    word(2, 2);
    word(16, 2);
    text("data");
    word(dataBytes, 4);
    for (float s : samples) {
        // Clamped before scaling so the result fits 16 bits: -1 gives -32767 and 1 gives 32767.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        word(static_cast<uint16_t>(value), 2);
    }
    return out;
}

}  // namespace tools::sfxgen
