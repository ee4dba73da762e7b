#pragma once
// Loudness figures of a rendered song, since nobody listens to the render before it ships.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools::wavcheck {

struct WavStats {
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0;
    double peakDbfs = -200;
    double rmsDbfs = -200;
    int64_t clippedSamples = 0;     // samples at the 16-bit rails
    double firstSoundSeconds = -1;  // first sample above -60 dBFS
};

// Reads a 16-bit PCM or 32-bit float WAV; an error names what is wrong with the file.
struct WavResult {
    std::optional<WavStats> stats;
    std::string error;
};
WavResult MeasureWav(const std::vector<uint8_t>& bytes);

}  // namespace tools::wavcheck
