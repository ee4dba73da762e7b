#pragma once
// The music visualiser: each fixed step it reads the spectrum of its audio source, folds the
// 512 bins into eight bands of doubling width, and finds peaks, a band's value (boosted 4×)
// rising by more than 0.45 over its value of one frame before. A band that peaks cools down for
// 0.35 s (its ParticlInfo); each peak counts in `musicSpeed` for one second; a peak of band 0
// raises `visualizeMusic`, the beat the game scene's music listener answers.

#include "gameplay/stage/musical_effect.h"
#include "platform/audio/spectrum.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace engine::audio {
class AudioSource;
}

class MusicVisualizer : public engine::Component {
  public:
    static constexpr int kBands = 8;
    static constexpr float kBoost = 4.0f;
    static constexpr float kPeakThreshold = 0.45f;
    static constexpr float kBeatThreshold = 0.35f;
    static constexpr float kSpeedWindow = 1.0f;  // scaled seconds a peak counts

    using Samples = std::array<float, engine::audio::kSpectrumBins>;
    static inline Samples samples{};   // the latest spectrum
    static inline int musicSpeed = 0;  // peaks of every visualiser in the last second

    std::array<float, kBands> freqBand{};
    std::vector<engine::Ref<ParticlInfo>> particlInfos;  // at most one per band
    engine::Event<> visualizeMusic;
    // The source it reads, asked each step: a component of the same scene owns it (the song's
    // or the menu's). None, or a null answer: silence.
    std::function<const engine::audio::AudioSource*()> audioSource;
    int initializationPhase = 0;
    bool initialized = false;
    engine::Ref<engine::GameObject> mainParticles, particlesT;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static int GetMusicSpeed() { return musicSpeed; }
    void AddTile(engine::GameObject& tile);

    // Band k sums 2·2^k bins (band 7 two more), each times its index + 1, over the index after
    // its last bin.
    static void MakeFrequencyBands(std::span<const float, engine::audio::kSpectrumBins> spectrum,
                                   std::array<float, kBands>& bands);
    // The peaks step on the current `freqBand`.
    void DetectPeaks();

    // Tests: the class-wide values back to their start.
    static void ResetStaticState();

  private:
    void CountPeak();
    engine::Routine LowerSpeedLater();

    int pendingPeaks_ = 0;  // raised here and not yet lowered
};
