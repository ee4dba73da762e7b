#pragma once
// Hann-windowed magnitude spectrum of one frame, bins 0..size/2 (bin k is k * rate / size Hz).

#include <memory>
#include <span>
#include <vector>

namespace engine::analysis {

class MagnitudeSpectrum {
  public:
    explicit MagnitudeSpectrum(int size);  // size: a power of two
    ~MagnitudeSpectrum();
    MagnitudeSpectrum(const MagnitudeSpectrum&) = delete;
    MagnitudeSpectrum& operator=(const MagnitudeSpectrum&) = delete;

    int Size() const { return static_cast<int>(window_.size()); }
    // `frame` holds Size() samples; the result stays valid until the next call.
    std::span<const float> Compute(std::span<const float> frame);

  private:
    struct Transform;  // FFTW's, in floats: 1.5 times qm-dsp's speed

    std::unique_ptr<Transform> transform_;
    std::vector<float> window_;
    std::vector<float> bins_;
};

// The smallest power of two at least `length`.
int PowerOfTwoAtLeast(double length);

}  // namespace engine::analysis
