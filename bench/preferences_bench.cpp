// The preference store's flush cost: 10,000 sets of mixed types, then one Save().
// Target: at most 20 ms per iteration in a release build.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/preference_store.h"
#include "tests/common/temporary_directory.h"

namespace engine {
namespace {

constexpr int kSets = 10000;

// Every iteration rewrites the same keys, as a long session does; the first one inserts them.
void TenThousandSetsAndOneFlush(benchmark::State& state) {
    TemporaryDirectory directory;
    Result<PreferenceStore> opened = PreferenceStore::Open(directory.Path());
    if (!opened) {
        state.SkipWithError(opened.error().c_str());
        return;
    }
    PreferenceStore& store = opened.value();
    std::vector<std::string> keys;
    for (int i = 0; i < kSets; ++i)
        keys.push_back("key" + std::to_string(i));

    std::int32_t round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kSets; ++i) {
            switch (i % 3) {
                case 0:
                    store.SetInt(keys[i], round + i);
                    break;
                case 1:
                    store.SetFloat(keys[i], static_cast<float>(round) * 0.5f);
                    break;
                default:
                    store.SetString(keys[i], ",painting" + std::to_string(round));
            }
        }
        if (!store.Save()) state.SkipWithError("Save() failed");
    }
    state.SetItemsProcessed(state.iterations() * kSets);
}

BENCHMARK(TenThousandSetsAndOneFlush)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
