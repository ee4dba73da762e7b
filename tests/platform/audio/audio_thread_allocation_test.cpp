// The mixer's promise: the audio thread allocates and frees nothing, whatever the clips' rates.
// Counted with the sanitizers' allocation hooks, which see C libraries' malloc (soxr's) too.

#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "tests/platform/audio/test_signals.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TIDEMARK_ALLOCATION_HOOKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TIDEMARK_ALLOCATION_HOOKS 1
#endif

#ifdef TIDEMARK_ALLOCATION_HOOKS
// The sanitizer runtimes' own (GCC installs no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            size_t),
                                                         void (*freeHook)(const volatile void*));
#endif

namespace engine::audio {
namespace {

#ifdef TIDEMARK_ALLOCATION_HOOKS
thread_local bool counting = false;
std::atomic<int> allocations{0};

void CountMalloc(const volatile void*, size_t) {
    if (counting) ++allocations;
}
void CountFree(const volatile void*) {
    if (counting) ++allocations;
}

// Mixes `seconds` of output on a thread of its own, as the device's callback does, in blocks of
// the sizes devices ask for; returns how many allocations and frees that thread made.
int MixOnAudioThread(Mixer& mixer, double seconds) {
    allocations = 0;
    std::thread audioThread([&] {
        const size_t sizes[] = {512, 480, 1024, 64, 2048, 441};
        std::vector<float> block(2 * 2048);
        counting = true;
        size_t frames = 0;
        for (size_t i = 0; frames < static_cast<size_t>(seconds * 48000); ++i) {
            const size_t size = sizes[i % std::size(sizes)];
            mixer.Mix(std::span(block).first(2 * size));
            frames += size;
        }
        counting = false;
    });
    audioThread.join();
    return allocations;
}
#endif

TEST(AudioThreadAllocation, MixingResampledLoopedAndEndingClipsAllocatesNothing) {
#ifndef TIDEMARK_ALLOCATION_HOOKS
    GTEST_SKIP() << "counts allocations through the sanitizers' hooks (asan or tsan preset)";
#else
    static const int installed = __sanitizer_install_malloc_and_free_hooks(CountMalloc, CountFree);
    ASSERT_NE(installed, 0);
    Mixer mixer(48000);
    struct Clip {
        int rate;
        int channels;
        double seconds;
        bool loop;
    };
    // A song at another rate, looping menu music, short effects that end, and the same rate.
    const Clip clips[] = {{44100, 2, 30, false}, {22050, 1, 2, true},   {96000, 2, 0.3, false},
                          {8000, 1, 0.2, false}, {48000, 2, 1, true},   {11025, 2, 1.5, true},
                          {32000, 1, 4, false},  {44099, 1, 0.5, false}};
    std::vector<std::unique_ptr<AudioSource> > sources;
    for (const Clip& clip : clips) {
        auto& source = sources.emplace_back(std::make_unique<AudioSource>(mixer));
        source->SetClip(std::make_shared<const AudioClip>(
            testing::Tone(440, clip.seconds, clip.rate, clip.channels)));
        source->SetLoop(clip.loop);
        source->Play();
    }
    EXPECT_EQ(MixOnAudioThread(mixer, 3), 0) << "from the first block on";
    // Jumps, replays of ended clips, a pause and a loop switch: the main thread renews the
    // resamplers, the audio thread goes on without allocating.
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < sources.size(); ++i) {
            AudioSource& source = *sources[i];
            if (i % 2 == 0) source.SetTime(0.1 * round);
            if (i == 1) source.SetLoop(round % 2 == 0);
            if (i == 6) round == 1 ? source.Pause() : source.UnPause();
            source.Play();
        }
        EXPECT_EQ(MixOnAudioThread(mixer, 2), 0) << "round " << round;
    }
    sources.clear();
#endif
}

}  // namespace
}  // namespace engine::audio
