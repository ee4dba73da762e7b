/*
 * Turns a block of samples into the strength of each frequency in it. The constructor prepares the
 * transform and the window once; Compute then fills aubio's input buffer, transforms it and
 * unpacks the result into magnitudes. All calls share the same buffers, so one object cannot serve
 * two threads at once.
 */
#include "platform/analysis/spectrum.h"

#include <aubio/aubio.h>

#include <cassert>
#include <cmath>
#include <numbers>

namespace engine::analysis {

// Owns aubio's transform and its two buffers.
struct MagnitudeSpectrum::Transform {
    explicit Transform(uint_t size)
        : fft(new_aubio_fft(size)), input(new_fvec(size)), complex(new_fvec(size)) {
        assert(fft && input && complex && "aubio could not make a transform of this size");
    }
    ~Transform() {
        del_fvec(complex);
        del_fvec(input);
        del_aubio_fft(fft);
    }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    aubio_fft_t* fft;
    fvec_t* input;
    fvec_t* complex;  // r0, r1 .. r(n/2), i(n/2 - 1) .. i1
};

MagnitudeSpectrum::MagnitudeSpectrum(int size)
    : window_(static_cast<size_t>(size)), bins_(static_cast<size_t>(size / 2 + 1)) {
    assert(size >= 16 && (size & (size - 1)) == 0 && "MagnitudeSpectrum needs a power-of-two size");
    transform_ = std::make_unique<Transform>(static_cast<uint_t>(size));
    // Dividing by size, not size - 1, gives the periodic Hann window: 0 at index 0, 1 at size / 2
    // and no second 0 at the end.
    for (int i = 0; i < size; ++i) {
        window_[static_cast<size_t>(i)] =
            static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / size));
    }
}

// Defined here because unique_ptr needs the complete Transform to delete it.
MagnitudeSpectrum::~MagnitudeSpectrum() = default;

std::span<const float> MagnitudeSpectrum::Compute(std::span<const float> frame) {
    assert(frame.size() == window_.size() && "MagnitudeSpectrum::Compute needs Size() samples");
    float* input = transform_->input->data;
    for (size_t i = 0; i < window_.size(); ++i)
        input[i] = frame[i] * window_[i];
    aubio_fft_do_complex(transform_->fft, transform_->input, transform_->complex);
    const float* spectrum = transform_->complex->data;
    const size_t size = window_.size(), half = size / 2;
    bins_[0] = std::fabs(spectrum[0]);
    // Real and imaginary parts sit at mirrored places: for size 16, bin 3 pairs entries 3 and 13.
    // The two end bins have no imaginary part.
    for (size_t k = 1; k < half; ++k)
        bins_[k] = std::sqrt(spectrum[k] * spectrum[k] + spectrum[size - k] * spectrum[size - k]);
    bins_[half] = std::fabs(spectrum[half]);
    return bins_;
}

// 1000 gives 1024, 1024 stays as it is, and lengths up to 1 give 1.
int PowerOfTwoAtLeast(double length) {
    int size = 1;
    while (size < length)
        size *= 2;
    return size;
}

}  // namespace engine::analysis
