#include "tests/common/tone_wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace test_common {

void WriteToneWav(const std::filesystem::path& file, double seconds, int rate, int amplitude) {
    std::filesystem::create_directories(file.parent_path());
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream wav(file, std::ios::binary);
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto byteRate = static_cast<std::uint32_t>(rate) * 2;
    wav << "RIFF";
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
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * 440.0 * i / rate;
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(amplitude * std::sin(phase))), 2);
    }
}

}  // namespace test_common
