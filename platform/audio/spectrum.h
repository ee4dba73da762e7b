#pragma once
// Magnitude spectrum of a block of samples under a 4-term Blackman-Harris window, the shape the
// music visualiser reads each fixed step.

#include <cstddef>
#include <span>

namespace engine::audio {

inline constexpr size_t kSpectrumBins = 512;
inline constexpr size_t kSpectrumBlock = 2 * kSpectrumBins;

// `block` holds kSpectrumBlock samples, oldest first. Bin k covers k * rate / kSpectrumBlock Hz.
// Magnitudes are scaled by the window's sum, so a sine of amplitude A peaks near A / 2.
void ComputeSpectrum(std::span<const float, kSpectrumBlock> block,
                     std::span<float, kSpectrumBins> magnitudes);

}  // namespace engine::audio
