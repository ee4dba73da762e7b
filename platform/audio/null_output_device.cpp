/*
 * Turns the engine's clock time into a running total of frames and mixes until that total is met,
 * throwing the samples away.
 */
#include "platform/audio/null_output_device.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>

namespace engine::audio {

NullOutputDevice::NullOutputDevice(Mixer& mixer, int rate) : mixer_(mixer), rate_(rate) {
    mixer_.SetOutputRate(rate);
    mixer_.SetLatencySeconds(0.0);
}

void NullOutputDevice::SetOutputRate(int hz) {
    // Time and count restart together because the target is their product with the rate: keeping
    // 48000 mixed frames while dropping to 24000 Hz would stall mixing for a second.
    rate_ = hz;
    elapsedSeconds_ = 0.0;
    framesMixed_ = 0;
    mixer_.SetOutputRate(hz);
}

void NullOutputDevice::Advance(double seconds) {
    assert(seconds >= 0.0 && "NullOutputDevice::Advance: time runs forward only");
    elapsedSeconds_ += seconds;
    // The tiny bias absorbs floating-point sums such as 60 * (1/60) landing just under 1.0.
    auto target = static_cast<int64_t>(std::floor(elapsedSeconds_ * rate_ + 1e-6));
    while (framesMixed_ < target) {
        // One pass mixes at most 1024 stereo frames, so 4800 frames take five.
        auto frames =
            std::min<int64_t>(target - framesMixed_, static_cast<int64_t>(discard_.size() / 2));
        mixer_.Mix(std::span(discard_).first(static_cast<size_t>(frames) * 2));
        framesMixed_ += frames;
    }
}

}  // namespace engine::audio
