/*
 * Walks the chunks of a WAV file held in memory, then measures its samples in a single pass.
 * MeasureWav keeps the format and the data position until the walk ends, so the two chunks may
 * come in either order. Samples of both supported encodings are brought to a scale where 1.0 is
 * full, and the figures cover the channels together.
 */
#include "tools/wavcheck/wav_stats.h"

#include <cmath>
#include <cstring>

namespace tools::wavcheck {
namespace {

uint32_t Le32(const uint8_t* p) {
    // The top byte is widened to unsigned first, since shifting it as an int could reach the sign
    // bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Silence has no finite logarithm, so it gets a floor of -200 that still compares and prints as a
// number.
double Dbfs(double amplitude) {
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0;
}

struct Format {
    int tag = 0;  // 1 PCM, 3 float
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

}  // namespace

WavResult MeasureWav(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return {std::nullopt, "not a RIFF WAVE file"};
    }
    Format format;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        size_t size = Le32(chunk + 4);
        size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && size <= available) {
            format = {Le16(chunk + 8), Le16(chunk + 10), static_cast<int>(Le32(chunk + 12)),
                      Le16(chunk + 22)};
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize =
                std::min(size, available);  // a renderer killed mid-write leaves a short chunk
        }
        // The size leaves out the 8-byte header and the pad byte after an odd chunk: a size of 5
        // moves on by 14.
        at += 8 + size + (size & 1);
    }
    bool pcm16 = format.tag == 1 && format.bits == 16;
    bool float32 = format.tag == 3 && format.bits == 32;
    if (!pcm16 && !float32) return {std::nullopt, "only 16-bit PCM and 32-bit float are read"};
    // Both values are divisors below, so zero must be turned away here.
    if (format.channels <= 0 || format.sampleRate <= 0) return {std::nullopt, "bad format chunk"};
    if (data == nullptr) return {std::nullopt, "no data chunk"};

    WavStats stats;
    stats.sampleRate = format.sampleRate;
    stats.channels = format.channels;
    size_t sampleBytes = static_cast<size_t>(format.bits / 8);
    // Whole samples only; trailing bytes of a cut-off sample are dropped.
    size_t samples = dataSize / sampleBytes;
    double peak = 0;
    double sumSquares = 0;
    const double threshold = std::pow(10.0, -60.0 / 20.0);
    for (size_t i = 0; i < samples; ++i) {
        const uint8_t* p = data + i * sampleBytes;
        double value;
        if (pcm16) {
            auto raw = static_cast<int16_t>(Le16(p));
            value = raw / 32768.0;
            if (raw >= 32767 || raw <= -32767) ++stats.clippedSamples;
        } else {
            float f;
            // Copied rather than cast, because the bytes may not be aligned for a float.
            std::memcpy(&f, p, 4);
            value = f;
            if (std::fabs(value) >= 1.0) ++stats.clippedSamples;
        }
        double magnitude = std::fabs(value);
        peak = std::max(peak, magnitude);
        sumSquares += value * value;
        // The initial -1 marks that nothing has been heard yet, so only the first loud sample sets
        // the time. Dividing by the channel count turns an interleaved index into a frame: in
        // 48000 Hz stereo, sample 9601 is frame 4800, at 0.1 s.
        if (stats.firstSoundSeconds < 0 && magnitude > threshold) {
            stats.firstSoundSeconds =
                static_cast<double>(i / static_cast<size_t>(format.channels)) / format.sampleRate;
        }
    }
    size_t frames = samples / static_cast<size_t>(format.channels);
    stats.seconds = static_cast<double>(frames) / format.sampleRate;
    stats.peakDbfs = Dbfs(peak);
    stats.rmsDbfs = samples ? Dbfs(std::sqrt(sumSquares / static_cast<double>(samples))) : -200.0;
    return {stats, ""};
}

}  // namespace tools::wavcheck
