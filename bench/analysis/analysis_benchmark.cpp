// Decode plus analysis of one song. The song is $TIDEMARK_BENCH_SONG (default: the 3-minute mp3
// the build makes beside the benchmarks). Reports the real-time factor (song seconds per second
// of CPU).
//
//   [TIDEMARK_BENCH_SONG=FILE] analysis_benchmark

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/analysis/analyzer.h"
#include "platform/audio/decoder.h"

namespace {

// Only an unset variable falls back to the file named at build time; one set to an empty string is
// used as it is.
std::string SongPath() {
    const char* path = std::getenv("TIDEMARK_BENCH_SONG");
    return path ? path : TIDEMARK_BENCH_SONG_FILE;
}

// The path is looked up once outside the loop, so each iteration times just the decoding and the
// analysis.
void DecodeAndAnalyze(benchmark::State& state) {
    const std::string path = SongPath();
    double seconds = 0;
    for (auto _ : state) {
        engine::Result<engine::audio::AudioClip> clip = engine::audio::DecodeFile(path);
        if (!clip) {
            state.SkipWithError(clip.error().c_str());
            return;
        }
        seconds = clip.value().Length();
        benchmark::DoNotOptimize(engine::analysis::AnalyzeClip(clip.value()));
    }
    state.counters["song_s"] = seconds;
    // kIsRate divides the total by the measured time: a 180 s song over 10 iterations that took 6
    // s gives 1800 / 6 = 300.
    state.counters["realtime_x"] = benchmark::Counter(
        seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The clip is decoded once before the loop and shared by the iterations, which leaves the analysis
// alone in the timing.
void AnalyzeOnly(benchmark::State& state) {
    engine::Result<engine::audio::AudioClip> clip = engine::audio::DecodeFile(SongPath());
    if (!clip) {
        state.SkipWithError(clip.error().c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::analysis::AnalyzeClip(clip.value()));
    state.counters["realtime_x"] =
        benchmark::Counter(clip.value().Length() * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

}  // namespace

// Process CPU time includes work done on other threads, while real time decides how many
// iterations are run.
BENCHMARK(DecodeAndAnalyze)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(AnalyzeOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
