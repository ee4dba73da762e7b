#include "ownsongs/menumusic/music_visualizer.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

#include <algorithm>

void MusicVisualizer::Awake() {
    engine().SetTargetFrameRate(60);
    // The 56 kHz output rate the visualiser once asked for is the sound card's business on the
    // desktop: the mixer resamples every clip to the device's own rate.
}

void MusicVisualizer::FixedUpdate() {
    const engine::audio::AudioSource* source = audioSource ? audioSource() : nullptr;
    if (source != nullptr) {
        source->GetSpectrumData(samples);
    } else {
        samples.fill(0);
    }
    MakeFrequencyBands(samples, freqBand);
    DetectPeaks();
}

void MusicVisualizer::MakeFrequencyBands(
    std::span<const float, engine::audio::kSpectrumBins> spectrum,
    std::array<float, kBands>& bands) {
    size_t count = 0;
    for (int k = 0; k < kBands; ++k) {
        size_t width = size_t{2} << k;
        if (k == kBands - 1) width += 2;  // so the eight bands take all 512 bins
        float sum = 0;
        for (size_t i = 0; i < width; ++i, ++count)
            sum += spectrum[count] * static_cast<float>(count + 1);
        bands[static_cast<size_t>(k)] = sum / static_cast<float>(count);
    }
}

void MusicVisualizer::DetectPeaks() {
    const size_t bands = std::min(particlInfos.size(), static_cast<size_t>(kBands));
    for (size_t i = 0; i < bands; ++i) {
        ParticlInfo* info = particlInfos[i].get();
        if (info == nullptr) continue;
        const float value = freqBand[i] * kBoost;
        info->SaveAverageFreq(value);
        const float rise = value - info->lastSavedFreq;
        if (rise <= kPeakThreshold || !info->cdOff) continue;
        CountPeak();
        info->cdOff = false;
        info->SetupVis();
        if (i == 0 && rise > kBeatThreshold) {
            CountPeak();
            visualizeMusic.Invoke();
        }
    }
}

void MusicVisualizer::CountPeak() {
    ++musicSpeed;
    ++pendingPeaks_;
    StartCoroutine(LowerSpeedLater());
}

engine::Routine MusicVisualizer::LowerSpeedLater() {
    co_await engine::WaitForSeconds{kSpeedWindow};
    --musicSpeed;
    --pendingPeaks_;
}

void MusicVisualizer::OnDestroy() {
    // Its lowering routines stop with it: what they would have taken back goes now, so the
    // class-wide count still returns to 0.
    musicSpeed -= pendingPeaks_;
    pendingPeaks_ = 0;
}

void MusicVisualizer::AddTile(engine::GameObject& /*tile*/) {
    if (++initializationPhase >= kBands) initialized = true;
}

void MusicVisualizer::ResetStaticState() {
    samples.fill(0);
    musicSpeed = 0;
}
