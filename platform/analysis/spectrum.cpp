/*
 * Turns a frame of samples into the magnitudes of its frequency bins, using a single-precision
 * FFTW plan made once per object and run by each Compute. The constructor fixes the size, the Hann
 * window and the buffers. Compute then writes the windowed frame into the plan's input, executes
 * it and folds the half-complex output into bins_. Because calls share those buffers, one object
 * must not compute on two threads at once.
 */
#include "platform/analysis/spectrum.h"

#include <fftw3.h>

#include <cassert>
#include <cmath>
#include <mutex>
#include <numbers>

namespace engine::analysis {
namespace {

// FFTW's planner keeps global state: plans are made and destroyed one at a time.
std::mutex planning;

}  // namespace

// A real transform of `size` floats into the half-complex order (r0, r1 .. r(n/2), i(n/2 - 1) ..
// i1), planned once.
struct MagnitudeSpectrum::Transform {
    explicit Transform(int size)
        : input(fftwf_alloc_real(static_cast<size_t>(size))),
          output(fftwf_alloc_real(static_cast<size_t>(size))) {
        std::lock_guard lock(planning);
        plan = fftwf_plan_r2r_1d(size, input, output, FFTW_R2HC, FFTW_ESTIMATE);
        assert(input && output && plan && "FFTW could not plan a transform of this size");
    }
    ~Transform() {
        {
            std::lock_guard lock(planning);
            fftwf_destroy_plan(plan);
        }
        fftwf_free(output);
        fftwf_free(input);
    }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    float* input;
    float* output;
    fftwf_plan plan = nullptr;
};

MagnitudeSpectrum::MagnitudeSpectrum(int size)
    : window_(static_cast<size_t>(size)), bins_(static_cast<size_t>(size / 2 + 1)) {
    assert(size >= 16 && (size & (size - 1)) == 0 && "MagnitudeSpectrum needs a power-of-two size");
    transform_ = std::make_unique<Transform>(size);
    // Dividing by size rather than size - 1 makes the window periodic: with size 16 it is 0 at
    // index 0, 0.5 at 4 and 1 at 8.
    for (int i = 0; i < size; ++i) {
        window_[static_cast<size_t>(i)] =
            static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / size));
    }
}

MagnitudeSpectrum::~MagnitudeSpectrum() = default;

std::span<const float> MagnitudeSpectrum::Compute(std::span<const float> frame) {
    assert(frame.size() == window_.size() && "MagnitudeSpectrum::Compute needs Size() samples");
    float* input = transform_->input;
    for (size_t i = 0; i < window_.size(); ++i)
        input[i] = frame[i] * window_[i];
    fftwf_execute(transform_->plan);
    const float* spectrum = transform_->output;
    const size_t size = window_.size(), half = size / 2;
    bins_[0] = std::fabs(spectrum[0]);
    // Bin k has its real part at k and its imaginary part at size - k, so with size 16 bin 3 reads
    // slots 3 and 13. Bins 0 and half have no imaginary part.
    for (size_t k = 1; k < half; ++k)
        bins_[k] = std::sqrt(spectrum[k] * spectrum[k] + spectrum[size - k] * spectrum[size - k]);
    bins_[half] = std::fabs(spectrum[half]);
    return bins_;
}

// Doubles from 1, so 1000 gives 1024, 1024 stays 1024, and lengths of 1 or less give 1.
int PowerOfTwoAtLeast(double length) {
    int size = 1;
    while (size < length)
        size *= 2;
    return size;
}

}  // namespace engine::analysis
