/*
 * Tests the generated sound effects and the WAV encoder. The first test makes each listed effect
 * from a fixed seed and measures its length, peak, start and end. The second encodes three known
 * samples and reads the header fields and the data back at their byte offsets.
 */
#include "tools/sfxgen/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using tools::sfxgen::kSampleRate;
using tools::sfxgen::Samples;

// The one effect player cuts an effect off when the next starts: each must start at once, be
// short, be heard (and not clip), and end without a click.
TEST(Sfxgen, EffectsStartAtOnceStayShortAndEndSilent) {
    struct Case {
        const char* name;
        Samples (*make)(uint64_t);
        float longestSeconds;
    };
    const Case cases[] = {
        {"bat", tools::sfxgen::Bat, 0.15f},
        {"canvas splash", tools::sfxgen::CanvasSplash, 0.4f},
        {"miss splash", tools::sfxgen::MissSplash, 0.5f},
        {"click", tools::sfxgen::Click, 0.05f},
        {"star chime", tools::sfxgen::StarChime, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Samples samples = c.make(7);
        ASSERT_FALSE(samples.empty());
        EXPECT_LE(static_cast<float>(samples.size()) / kSampleRate, c.longestSeconds);
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        // Full scale is 1, so the bounds keep the loudest sample audible and leave room below
        // clipping.
        EXPECT_GE(peak, 0.3f);
        EXPECT_LE(peak, 0.7f);
        // If no sample passes 0.05, the result is end() and the distance below is the whole
        // length.
        const auto firstLoud = std::find_if(samples.begin(), samples.end(),
                                            [](float s) { return std::abs(s) > 0.05f; });
        EXPECT_LT(firstLoud - samples.begin(), kSampleRate / 500) << "within 2 ms";
        EXPECT_LT(std::abs(samples.back()), 0.005f);
        EXPECT_EQ(samples, c.make(7)) << "the same seed, the same sound";
    }
}

TEST(Sfxgen, WavHeaderSaysMonoSixteenBitAtTheSampleRate) {
    const Samples samples{0.0f, 0.5f, -1.0f};
    const std::vector<uint8_t> wav = tools::sfxgen::EncodeWav(samples);
    // The header takes 44 bytes and the three samples 2 bytes each.
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // WAV numbers have the low byte first, so the loop starts at the last byte: 00 40 gives
    // 0x4000, or 16384.
    auto word = [&wav](size_t at, int bytes) {
        uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | wav[at + static_cast<size_t>(i)];
        return value;
    };
    EXPECT_EQ(word(22, 2), 1u);  // channels
    EXPECT_EQ(word(24, 4), static_cast<uint32_t>(kSampleRate));
    EXPECT_EQ(word(34, 2), 16u);  // bits
    EXPECT_EQ(word(40, 4), 6u);   // data bytes
    // Samples scale by 32767 and round: 0.5 gives 16383.5, stored as 16384. The scale is the same
    // on both sides, so -1 gives -32767 and not -32768.
    EXPECT_EQ(static_cast<int16_t>(word(46, 2)), 16384);
    EXPECT_EQ(static_cast<int16_t>(word(48, 2)), -32767);
}

}  // namespace
