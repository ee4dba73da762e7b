// wavcheck: measures a rendered song and fails when it is missing, too short, silent or
// clipping. Usage:
//   wavcheck FILE.wav [--expect SECONDS]      check and print the figures
//   wavcheck FILE.wav --suggest-gain GAIN     print the render gain that would bring the file,
//                                             rendered at GAIN, to the target loudness

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/wavcheck/wav_stats.h"

namespace {

constexpr double kQuietestRmsDbfs = -35.0;
constexpr double kLoudestPeakDbfs = -0.1;
constexpr double kLongestExtraSeconds = 10.0;  // the synthesiser renders release tails past the end
constexpr double kTargetRmsDbfs = -18.0;
constexpr double kTargetPeakCeilingDbfs = -1.5;

// Turns each decibel gap into an amplitude factor and takes the smaller, so reaching the loudness
// target never lifts the peak over its ceiling. With rms -24, peak -6 and a gain of 0.5, loudness
// asks for a factor of 2.00 but the peak allows 1.68, giving about 0.84.
double GainFor(const tools::wavcheck::WavStats& s, double currentGain) {
    double byLoudness = std::pow(10.0, (kTargetRmsDbfs - s.rmsDbfs) / 20.0);
    double byPeak = std::pow(10.0, (kTargetPeakCeilingDbfs - s.peakDbfs) / 20.0);
    return currentGain * std::min(byLoudness, byPeak);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: wavcheck FILE.wav [--expect SECONDS | --suggest-gain GAIN]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "wavcheck: %s: cannot open\n", argv[1]);
        return 1;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    tools::wavcheck::WavResult result = tools::wavcheck::MeasureWav(bytes);
    if (!result.stats) {
        std::fprintf(stderr, "wavcheck: %s: %s\n", argv[1], result.error.c_str());
        return 1;
    }
    const auto& s = *result.stats;
    // An option counts only when a value follows it; otherwise the plain checks run.
    std::string option = argc > 3 ? argv[2] : "";
    double value = argc > 3 ? std::atof(argv[3]) : 0.0;
    // Returns before the checks below, so an exit status of 0 here means only that the file could
    // be measured.
    if (option == "--suggest-gain") {
        std::printf("%.4f\n", GainFor(s, value));
        return 0;
    }
    std::printf(
        "%s: %.2f s, %d Hz x%d, peak %.1f dBFS, rms %.1f dBFS, clipped %lld, first sound %.3f s\n",
        argv[1], s.seconds, s.sampleRate, s.channels, s.peakDbfs, s.rmsDbfs,
        static_cast<long long>(s.clippedSamples), s.firstSoundSeconds);
    // Each failed check clears this and carries on, so one run reports every problem it finds.
    bool ok = true;
    if (option == "--expect") {
        double expected = value;
        // For an expected 60 s this accepts 59.95 to 70 s: little slack for a short render, more
        // for a trailing release.
        if (s.seconds < expected - 0.05 || s.seconds > expected + kLongestExtraSeconds) {
            std::fprintf(stderr, "wavcheck: %s: %.2f s long, expected %.2f s\n", argv[1], s.seconds,
                         expected);
            ok = false;
        }
    }
    if (s.rmsDbfs < kQuietestRmsDbfs) {
        std::fprintf(stderr, "wavcheck: %s: too quiet (rms %.1f dBFS)\n", argv[1], s.rmsDbfs);
        ok = false;
    }
    // The peak limit of -0.1 dBFS is an amplitude of about 0.989, so a file peaking at 0.99 fails
    // even with no clipped samples counted.
    if (s.clippedSamples > 0 || s.peakDbfs > kLoudestPeakDbfs) {
        std::fprintf(stderr, "wavcheck: %s: clipping (%lld samples at full scale)\n", argv[1],
                     static_cast<long long>(s.clippedSamples));
        ok = false;
    }
    return ok ? 0 : 1;
}
