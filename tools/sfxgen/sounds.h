#pragma once
// The game's sound effects, synthesised: mono float samples in [-1, 1] at kSampleRate. Each is
// a pure function of its seed (noise from the tools' own generator), short enough that the
// one effect player, which cuts the previous effect off, never drops much of one.

#include <cstdint>
#include <vector>

namespace tools::sfxgen {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// The paddle meeting a drop: a short, woody knock.
Samples Bat(uint64_t seed);
// A drop landing on the canvas: a wet slap with a soft low thud.
Samples CanvasSplash(uint64_t seed);
// A missed drop bursting: a longer, duller splash that falls in pitch.
Samples MissSplash(uint64_t seed);
// A button: a crisp, quiet tick.
Samples Click(uint64_t seed);
// Stars earned: a bright bell, two notes a fifth apart.
Samples StarChime(uint64_t seed);
// A small falling blip for a combo that a miss ended.
Samples ComboBreak(uint64_t seed);

// 16-bit PCM mono WAV bytes.
std::vector<uint8_t> EncodeWav(const Samples& samples);

}  // namespace tools::sfxgen
