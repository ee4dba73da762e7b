#include "platform/analysis/long_frames.h"

#include <algorithm>
#include <cmath>

#include "platform/analysis/sliding_window.h"
#include "platform/analysis/spectrum.h"

namespace engine::analysis {
namespace {

constexpr double kWindowSeconds = 8192.0 / 44100.0;
constexpr double kLowestPitch = 50.0;     // Hz; below, a 186 ms window cannot tell semitones apart
constexpr double kHighestPitch = 5000.0;  // Hz; above, partials say little about the note
constexpr double kLowestTimbreBand = 62.5;
constexpr int kReportEvery = 64;

// The peak's bin, refined by a parabola through the log magnitudes of it and its neighbours.
double RefinedBin(std::span<const float> bins, size_t k) {
    const double left = std::log(bins[k - 1] + 1e-12);
    const double centre = std::log(bins[k] + 1e-12);
    const double right = std::log(bins[k + 1] + 1e-12);
    const double curvature = left - 2 * centre + right;
    if (curvature >= 0) return static_cast<double>(k);
    return static_cast<double>(k) + 0.5 * (left - right) / curvature;
}

std::array<float, kPitchClasses> PitchProfile(std::span<const float> bins, double binHz) {
    std::array<float, kPitchClasses> profile{};
    const size_t first = std::max<size_t>(1, static_cast<size_t>(kLowestPitch / binHz));
    const size_t last = std::min(bins.size() - 2, static_cast<size_t>(kHighestPitch / binHz));
    for (size_t k = first; k <= last; ++k) {
        if (bins[k] <= bins[k - 1] || bins[k] < bins[k + 1]) continue;  // only spectral peaks
        profile[static_cast<size_t>(PitchClassOf(RefinedBin(bins, k) * binHz))] += bins[k];
    }
    return profile;
}

// The timbre band of each bin: a log per bin per frame was a tenth of the analysis' time.
std::vector<int> TimbreBandOfBins(size_t bins, double binHz) {
    std::vector<int> bands(bins, 0);
    for (size_t k = 1; k < bins; ++k) {
        const double octave = std::log2(static_cast<double>(k) * binHz / kLowestTimbreBand);
        bands[k] = std::clamp(static_cast<int>(std::floor(octave)), 0, kTimbreBands - 1);
    }
    return bands;
}

std::array<float, kTimbreBands> BandEnergies(std::span<const float> bins,
                                             const std::vector<int>& bandOfBin) {
    std::array<float, kTimbreBands> energies{};
    for (size_t k = 1; k < bins.size(); ++k)
        energies[static_cast<size_t>(bandOfBin[k])] += bins[k] * bins[k];
    for (float& energy : energies)
        energy = std::log10(energy + 1e-6f);
    return energies;
}

}  // namespace

int PitchClassOf(double hz) {
    const long semitones = std::lround(12.0 * std::log2(hz / 440.0));
    return static_cast<int>(((semitones % kPitchClasses) + kPitchClasses) % kPitchClasses);
}

std::optional<LongFrames> ComputeLongFrames(const MonoSignal& signal,
                                            const StageProgress& progress) {
    MagnitudeSpectrum spectrum(PowerOfTwoAtLeast(signal.Rate() * kWindowSeconds * 0.75));
    LongFrames frames;
    frames.rate = signal.Rate();
    frames.hop = spectrum.Size() / 2;
    const double binHz = static_cast<double>(signal.Rate()) / spectrum.Size();
    const int64_t count = (signal.FrameCount() + frames.hop - 1) / frames.hop;
    const std::vector<int> bandOfBin =
        TimbreBandOfBins(static_cast<size_t>(spectrum.Size() / 2 + 1), binHz);
    // The window is centred on the middle of the frame it describes.
    SlidingWindow window(signal, spectrum.Size(), frames.hop, frames.hop / 2 - spectrum.Size() / 2);
    for (int64_t i = 0; i < count; ++i) {
        if (i % kReportEvery == 0 && !progress.Report(static_cast<float>(i) / count)) {
            return std::nullopt;
        }
        if (i > 0) window.Advance();
        const std::span<const float> bins = spectrum.Compute(window.Samples());
        frames.chroma.push_back(PitchProfile(bins, binHz));
        frames.timbre.push_back(BandEnergies(bins, bandOfBin));
    }
    return frames;
}

}  // namespace engine::analysis
