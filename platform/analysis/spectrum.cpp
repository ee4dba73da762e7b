#include "platform/analysis/spectrum.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include <dsp/transforms/FFT.h>

namespace engine::analysis {

MagnitudeSpectrum::MagnitudeSpectrum(int size)
    : fft_(std::make_unique<FFTReal>(size)),
      window_(static_cast<size_t>(size)),
      input_(static_cast<size_t>(size)),
      magnitudes_(static_cast<size_t>(size)),
      bins_(static_cast<size_t>(size / 2 + 1)) {
    assert(size >= 16 && (size & (size - 1)) == 0 && "MagnitudeSpectrum needs a power-of-two size");
    for (int i = 0; i < size; ++i) {
        window_[static_cast<size_t>(i)] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / size);
    }
}

MagnitudeSpectrum::~MagnitudeSpectrum() = default;

std::span<const float> MagnitudeSpectrum::Compute(std::span<const float> frame) {
    assert(frame.size() == window_.size() && "MagnitudeSpectrum::Compute needs Size() samples");
    for (size_t i = 0; i < window_.size(); ++i)
        input_[i] = frame[i] * window_[i];
    fft_->forwardMagnitude(input_.data(), magnitudes_.data());
    for (size_t k = 0; k < bins_.size(); ++k)
        bins_[k] = static_cast<float>(magnitudes_[k]);
    return bins_;
}

int PowerOfTwoAtLeast(double length) {
    int size = 1;
    while (size < length)
        size *= 2;
    return size;
}

}  // namespace engine::analysis
