#include "platform/analysis/onset_function.h"

#include <algorithm>
#include <cmath>

#include "platform/analysis/spectrum.h"

namespace engine::analysis {
namespace {

constexpr double kHopSeconds = 512.0 / 44100.0;
constexpr double kWindowSeconds = 2048.0 / 44100.0;
constexpr double kLowestBand = 30.0;      // Hz
constexpr double kHighestBand = 16000.0;  // Hz
constexpr int kBandsPerOctave = 24;
constexpr float kCompression = 100.0f;  // log10(1 + k * magnitude): quiet notes still count
constexpr int kReportEvery = 256;       // frames between progress reports
constexpr size_t kSoftAverage = 5;      // frames in the moving average of the soft function
constexpr size_t kSoftLag = 3;          // frames between the compared averages

// Triangular bands on a log-frequency axis, at most one band per FFT bin.
class LogFilterbank {
  public:
    LogFilterbank(int fftSize, int rate) {
        const double binHz = static_cast<double>(rate) / fftSize;
        const double top = std::min(kHighestBand, rate / 2.0);
        std::vector<int> centres;
        for (int i = 0;; ++i) {
            const double hz = kLowestBand * std::pow(2.0, static_cast<double>(i) / kBandsPerOctave);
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

void Compress(std::vector<float>& bands) {
    for (float& value : bands)
        value = std::log10(1.0f + kCompression * value);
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

// The last few compressed spectra and their moving averages, oldest first.
class SpectrumHistory {
  public:
    explicit SpectrumHistory(size_t bands)
        : frames_(kSoftAverage, std::vector<float>(bands, 0.0f)),
          averages_(kSoftLag + 1, std::vector<float>(bands, 0.0f)) {}

    const std::vector<float>& Previous() const { return frames_.back(); }
    const std::vector<float>& Average() const { return averages_.back(); }
    const std::vector<float>& LaggedAverage() const { return averages_.front(); }

    void Push(const std::vector<float>& bands) {
        std::rotate(frames_.begin(), frames_.begin() + 1, frames_.end());
        frames_.back() = bands;
        std::rotate(averages_.begin(), averages_.begin() + 1, averages_.end());
        std::vector<float>& average = averages_.back();
        std::fill(average.begin(), average.end(), 0.0f);
        for (const std::vector<float>& frame : frames_) {
            for (size_t b = 0; b < average.size(); ++b)
                average[b] += frame[b] / kSoftAverage;
        }
    }

  private:
    std::vector<std::vector<float>> frames_;
    std::vector<std::vector<float>> averages_;
};

}  // namespace

int OnsetHop(int rate) {
    return std::max(1, static_cast<int>(std::lround(rate * kHopSeconds)));
}

std::optional<OnsetFunction> ComputeOnsetFunction(const MonoSignal& signal,
                                                  const StageProgress& progress) {
    OnsetFunction function;
    function.rate = signal.Rate();
    function.hop = OnsetHop(signal.Rate());
    MagnitudeSpectrum spectrum(PowerOfTwoAtLeast(signal.Rate() * kWindowSeconds * 0.75));
    const LogFilterbank filterbank(spectrum.Size(), signal.Rate());

    const int64_t frames = signal.FrameCount() / function.hop + 1;
    function.sharp.reserve(static_cast<size_t>(frames));
    function.soft.reserve(static_cast<size_t>(frames));
    std::vector<float> samples(static_cast<size_t>(spectrum.Size()));
    std::vector<float> bands, widened;
    SpectrumHistory history(filterbank.BandCount());
    for (int64_t frame = 0; frame < frames; ++frame) {
        if (frame % kReportEvery == 0 && !progress.Report(static_cast<float>(frame) / frames)) {
            return std::nullopt;
        }
        signal.Read(frame * function.hop - spectrum.Size() / 2, samples);
        filterbank.Apply(spectrum.Compute(samples), bands);
        Compress(bands);
        function.sharp.push_back(PositiveFlux(bands, history.Previous(), widened));
        history.Push(bands);
        function.soft.push_back(PositiveFlux(history.Average(), history.LaggedAverage(), widened));
    }
    return function;
}

}  // namespace engine::analysis
