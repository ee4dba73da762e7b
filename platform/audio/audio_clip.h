#pragma once
// Decoded audio held in memory: interleaved float PCM in [-1, 1].

#include <cstddef>
#include <string>
#include <vector>

namespace engine::audio {

struct AudioClip {
    std::string name;
    int channels = 0;
    int frequency = 0;           // frames per second
    std::vector<float> samples;  // interleaved, channels * frames values

    size_t SampleCount() const {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    double Length() const {
        return frequency > 0 ? static_cast<double>(SampleCount()) / frequency : 0.0;
    }
};

}  // namespace engine::audio
