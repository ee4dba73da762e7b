/*
 * Measures how strong each frequency is in one block of samples. The block is multiplied by a
 * window that fades both ends, transformed in place by an FFT, and reduced to scaled magnitudes.
 * The window table is built on first use and shared by later calls.
 */
#include "platform/audio/spectrum.h"

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace engine::audio {
namespace {

using Complex = std::complex<double>;

const std::array<double, kSpectrumBlock>& BlackmanHarris() {
    static const std::array<double, kSpectrumBlock> window = [] {
        std::array<double, kSpectrumBlock> w{};
        constexpr double a0 = 0.35875, a1 = 0.48829, a2 = 0.14128, a3 = 0.01168;
        for (size_t n = 0; n < kSpectrumBlock; ++n) {
            // Dividing by the block size less one makes the window symmetric: x reaches 2 pi at
            // the last sample, and both ends come to 0.00006.
            double x = 2.0 * std::numbers::pi * static_cast<double>(n) / (kSpectrumBlock - 1);
            w[n] = a0 - a1 * std::cos(x) + a2 * std::cos(2 * x) - a3 * std::cos(3 * x);
        }
        return w;
    }();
    return window;
}

// In-place iterative radix-2 FFT.
void Fft(std::array<Complex, kSpectrumBlock>& data) {
    constexpr size_t n = kSpectrumBlock;
    // Reorders the data by bit-reversed index, as the in-place passes below need. j counts with
    // its carry running downwards from the top bit: for 1024 values, i = 1, 2, 3 gives j = 512,
    // 256, 768. Testing i < j swaps each pair once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    // Each pass joins neighbouring transforms into ones twice as long, from 2 up to 1024.
    for (size_t length = 2; length <= n; length <<= 1) {
        Complex step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < n; start += length) {
            Complex twiddle = 1.0;
            for (size_t k = 0; k < length / 2; ++k) {
                Complex even = data[start + k];
                Complex odd = data[start + k + length / 2] * twiddle;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                twiddle *= step;
            }
        }
    }
}

}  // namespace

void ComputeSpectrum(std::span<const float, kSpectrumBlock> block,
                     std::span<float, kSpectrumBins> magnitudes) {
    const auto& window = BlackmanHarris();
    std::array<Complex, kSpectrumBlock> data;
    double windowSum = 0.0;
    for (size_t i = 0; i < kSpectrumBlock; ++i) {
        data[i] = block[i] * window[i];
        windowSum += window[i];
    }
    Fft(data);
    // Real input makes the upper half a mirror image, so the lower 512 bins suffice.
    for (size_t k = 0; k < kSpectrumBins; ++k) {
        magnitudes[k] = static_cast<float>(std::abs(data[k]) / windowSum);
    }
}

}  // namespace engine::audio
