#include "platform/analysis/onset_function.h"

#include <algorithm>
#include <cmath>

#include "platform/analysis/sliding_window.h"
#include "platform/analysis/spectrum.h"

namespace engine::analysis {
namespace {

constexpr double kHopSeconds = 512.0 / 44100.0;
constexpr double kWindowSeconds = 2048.0 / 44100.0;      // of `sharp`
constexpr double kLongWindowSeconds = 4096.0 / 44100.0;  // of `soft`
constexpr double kLowestBand = 30.0;                     // Hz
constexpr double kHighestBand = 16000.0;                 // Hz
constexpr int kBandsPerOctave = 24;                      // of `sharp`
// The long window resolves single partials where the short one cannot; bands this narrow let a
// melody note's partials stand apart from the chord's beneath them.
constexpr int kSoftBandsPerOctave = 64;
// log10(1 + k * magnitude) for a 2048-sample window, scaled for other lengths so that both
// functions see a sound at the same level; a large k lets quiet notes count.
constexpr float kCompression = 100.0f * 2048.0f;
constexpr int kReportEvery = 256;  // frames between progress reports
// The soft function changes slowly, and its long transform is the costliest step of the
// analysis: it is computed every other frame and interpolated in between.
constexpr size_t kSoftEvery = 2;
constexpr size_t kSoftAverage = 3;   // soft steps in the moving average (70 ms)
constexpr size_t kSoftLag = 2;       // soft steps between an average and the nearest one it meets
constexpr size_t kSoftHistory = 12;  // earlier averages whose loudest it meets (280 ms)

// Triangular bands on a log-frequency axis, at most one band per FFT bin.
class LogFilterbank {
  public:
    LogFilterbank(int fftSize, int rate, int bandsPerOctave) {
        const double binHz = static_cast<double>(rate) / fftSize;
        const double top = std::min(kHighestBand, rate / 2.0);
        std::vector<int> centres;
        for (int i = 0;; ++i) {
            const double hz = kLowestBand * std::pow(2.0, static_cast<double>(i) / bandsPerOctave);
            if (hz > top) break;
            const int bin = static_cast<int>(std::lround(hz / binHz));
            if (centres.empty() || bin > centres.back()) centres.push_back(bin);
        }
        for (size_t b = 1; b + 1 < centres.size(); ++b) {
            AddTriangle(centres[b - 1], centres[b], centres[b + 1]);
        }
    }

    size_t BandCount() const { return bands_.size(); }

    void Apply(std::span<const float> bins, std::vector<float>& out) const {
        out.resize(bands_.size());
        for (size_t b = 0; b < bands_.size(); ++b) {
            const Band& band = bands_[b];
            float sum = 0;
            for (size_t i = 0; i < band.weights.size(); ++i) {
                sum += band.weights[i] * bins[static_cast<size_t>(band.firstBin) + i];
            }
            out[b] = sum;
        }
    }

  private:
    struct Band {
        int firstBin;
        std::vector<float> weights;
    };

    void AddTriangle(int low, int centre, int high) {
        Band band{low, {}};
        for (int k = low; k < high; ++k) {
            const float weight = k <= centre ? static_cast<float>(k - low + 1) / (centre - low + 1)
                                             : static_cast<float>(high - k) / (high - centre);
            band.weights.push_back(weight);
        }
        bands_.push_back(std::move(band));
    }

    std::vector<Band> bands_;
};

void Compress(std::vector<float>& bands, float compression) {
    for (float& value : bands)
        value = std::log10(1.0f + compression * value);
}

// Each band of the previous frame widened to its neighbours' maximum.
void MaxOverNeighbours(const std::vector<float>& bands, std::vector<float>& out) {
    out.resize(bands.size());
    for (size_t b = 0; b < bands.size(); ++b) {
        float high = bands[b];
        if (b > 0) high = std::max(high, bands[b - 1]);
        if (b + 1 < bands.size()) high = std::max(high, bands[b + 1]);
        out[b] = high;
    }
}

float PositiveFlux(const std::vector<float>& current, const std::vector<float>& earlier,
                   std::vector<float>& widened) {
    MaxOverNeighbours(earlier, widened);
    float flux = 0;
    for (size_t b = 0; b < current.size(); ++b)
        flux += std::max(0.0f, current[b] - widened[b]);
    return flux;
}

// The new energy of a moving average over the loudest of the earlier, frequency-widened averages.
class SoftFlux {
  public:
    explicit SoftFlux(size_t bands)
        : frames_(kSoftAverage, std::vector<float>(bands, 0.0f)),
          average_(bands, 0.0f),
          widened_(kSoftLag + kSoftHistory, std::vector<float>(bands, 0.0f)),
          loudest_(bands, 0.0f) {}

    float Push(const std::vector<float>& bands) {
        std::rotate(frames_.begin(), frames_.begin() + 1, frames_.end());
        frames_.back() = bands;
        std::fill(average_.begin(), average_.end(), 0.0f);
        for (const std::vector<float>& frame : frames_) {
            for (size_t b = 0; b < average_.size(); ++b)
                average_[b] += frame[b] / kSoftAverage;
        }
        std::rotate(widened_.begin(), widened_.begin() + 1, widened_.end());
        MaxOverNeighbours(average_, widened_.back());
        // widened_ holds this average and the kSoftLag + kSoftHistory - 1 before it, oldest
        // first; this one meets the oldest kSoftHistory of them.
        std::fill(loudest_.begin(), loudest_.end(), 0.0f);
        for (size_t k = 0; k < kSoftHistory; ++k) {
            const std::vector<float>& earlier = widened_[k];
            for (size_t b = 0; b < loudest_.size(); ++b)
                loudest_[b] = std::max(loudest_[b], earlier[b]);
        }
        float flux = 0;
        for (size_t b = 0; b < average_.size(); ++b)
            flux += std::max(0.0f, average_[b] - loudest_[b]);
        return flux;
    }

  private:
    std::vector<std::vector<float>> frames_;  // compressed spectra, oldest first
    std::vector<float> average_;
    std::vector<std::vector<float>> widened_;
    std::vector<float> loudest_;
};

float Rms(std::span<const float> samples) {
    float sum = 0;
    for (float sample : samples)
        sum += sample * sample;
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

// One value per frame from one per kSoftEvery frames, linear in between.
std::vector<float> EveryFrame(const std::vector<float>& steps, size_t frames) {
    std::vector<float> values(frames);
    for (size_t i = 0; i < frames; ++i) {
        const size_t step = i / kSoftEvery;
        const float weight = static_cast<float>(i % kSoftEvery) / kSoftEvery;
        const float next = step + 1 < steps.size() ? steps[step + 1] : steps[step];
        values[i] = steps[step] + weight * (next - steps[step]);
    }
    return values;
}

// Past the signal's end a window reads zeros, and a clip cut while a note rings steps down to
// them: a click, whose splatter over every band would read as a new note. Values whose window
// reaches past the end bring no new energy. `hop`: samples between the values' window centres.
void SilenceTheCut(std::vector<float>& values, int64_t hop, int windowSize, int64_t signalFrames) {
    for (auto at = static_cast<int64_t>(values.size()) - 1;
         at >= 0 && at * hop + windowSize / 2 > signalFrames; --at) {
        values[static_cast<size_t>(at)] = 0.0f;
    }
}

}  // namespace

int OnsetHop(int rate) {
    return std::max(1, static_cast<int>(std::lround(rate * kHopSeconds)));
}

std::optional<OnsetFunction> ComputeOnsetFunction(const MonoSignal& signal,
                                                  const StageProgress& progress) {
    OnsetFunction function;
    function.rate = signal.Rate();
    function.hop = OnsetHop(signal.Rate());
    MagnitudeSpectrum shortSpectrum(PowerOfTwoAtLeast(signal.Rate() * kWindowSeconds * 0.75));
    MagnitudeSpectrum longSpectrum(PowerOfTwoAtLeast(signal.Rate() * kLongWindowSeconds * 0.75));
    const LogFilterbank shortBands(shortSpectrum.Size(), signal.Rate(), kBandsPerOctave);
    const LogFilterbank longBands(longSpectrum.Size(), signal.Rate(), kSoftBandsPerOctave);
    const float shortCompression = kCompression / static_cast<float>(shortSpectrum.Size());
    const float longCompression = kCompression / static_cast<float>(longSpectrum.Size());

    const int64_t frames = signal.FrameCount() / function.hop + 1;
    function.sharp.reserve(static_cast<size_t>(frames));
    function.level.reserve(static_cast<size_t>(frames));
    std::vector<float> softSteps;
    softSteps.reserve(static_cast<size_t>(frames) / kSoftEvery + 1);
    // Frame i's windows are centred on sample i * hop; the short one is the middle of the long.
    SlidingWindow window(signal, longSpectrum.Size(), function.hop, -longSpectrum.Size() / 2);
    const size_t middle = static_cast<size_t>(longSpectrum.Size() - shortSpectrum.Size()) / 2;
    std::vector<float> bands, previous(shortBands.BandCount(), 0.0f), widened, longBandValues;
    SoftFlux soft(longBands.BandCount());
    for (int64_t frame = 0; frame < frames; ++frame) {
        if (frame % kReportEvery == 0 && !progress.Report(static_cast<float>(frame) / frames)) {
            return std::nullopt;
        }
        if (frame > 0) window.Advance();
        const std::span<const float> samples = window.Samples();
        const std::span<const float> shortWindow =
            samples.subspan(middle, static_cast<size_t>(shortSpectrum.Size()));
        function.level.push_back(Rms(shortWindow));
        shortBands.Apply(shortSpectrum.Compute(shortWindow), bands);
        Compress(bands, shortCompression);
        function.sharp.push_back(PositiveFlux(bands, previous, widened));
        std::swap(bands, previous);
        if (static_cast<size_t>(frame) % kSoftEvery == 0) {
            longBands.Apply(longSpectrum.Compute(samples), longBandValues);
            Compress(longBandValues, longCompression);
            softSteps.push_back(soft.Push(longBandValues));
        }
    }
    SilenceTheCut(function.sharp, function.hop, shortSpectrum.Size(), signal.FrameCount());
    // Before the interpolation, which would carry a silenced step into the frame before it.
    SilenceTheCut(softSteps, function.hop * static_cast<int64_t>(kSoftEvery), longSpectrum.Size(),
                  signal.FrameCount());
    function.soft = EveryFrame(softSteps, function.sharp.size());
    return function;
}

}  // namespace engine::analysis
