/*
 * Writes WAV files from a formula. WriteToneWav and WriteBeatWav turn a duration into a frame
 * count and give WriteWav a callable that returns the value of sample i. The header carries sizes,
 * so the count has to be known before the first sample is written.
 */
#include "tests/common/tone_wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace test_common {

namespace {

// A mono 16-bit PCM WAV of `frames` samples from `sample`.
template <class Sample>
void WriteWav(const std::filesystem::path& file, std::uint32_t frames, int rate, Sample sample) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream wav(file, std::ios::binary);
    // Lowest byte first, as RIFF wants, whatever the machine's own byte order.
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto byteRate = static_cast<std::uint32_t>(rate) * 2;
    wav << "RIFF";
    // The size leaves out the first 8 bytes: 400 frames give 836 in a file of 844 bytes.
    put(36 + frames * 2, 4);
    wav << "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(byteRate, 4);
    put(2, 2);
    put(16, 2);
    wav << "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(sample(i))), 2);
}

}  // namespace

void WriteToneWav(const std::filesystem::path& file, double seconds, int rate, int amplitude) {
    // A part of a frame is dropped; 0.05 s at 8000 is 400 frames.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    WriteWav(file, frames, rate, [rate, amplitude](std::uint32_t i) {
        return amplitude * std::sin(2 * std::numbers::pi * 440.0 * i / rate);
    });
}

void WriteBeatWav(const std::filesystem::path& file, double seconds, int rate, double every) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    WriteWav(file, frames, rate, [rate, every](std::uint32_t i) {
        const double t = static_cast<double>(i) / rate;
        const double sinceStrike = std::fmod(t, every);
        // The decay restarts at each strike: 0.1 s after one, exp(-3) leaves about 400 of the
        // 8000.
        return 8000 * std::exp(-30 * sinceStrike) * std::sin(2 * std::numbers::pi * 440.0 * t);
    });
}

}  // namespace test_common
