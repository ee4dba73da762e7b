#pragma once
// Playback state of one AudioSource. The source owns it; the mixer holds a pointer while the
// source is registered. Fields marked [mix] are written by the mixing thread and may be touched
// by the main thread only under the mixer's lock; the others are written only by the main thread
// (under the lock as well), so the main thread may read them without it.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/resampler.h"
#include "platform/audio/spectrum.h"

namespace engine::audio::detail {

struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playing = false;  // [mix] between Play() and Stop() or the clip's end
    bool paused = false;   // [mix]
    int64_t frame = 0;     // [mix] clip frame that plays next
    // [mix] fraction of a clip frame, in units of 1 / output rate, so position moves exactly by
    // clipRate / outputRate per output frame with no drift.
    int64_t remainder = 0;
    // Present when the clip's rate differs from the output rate. Its buffered input belongs to
    // one stretch of play: every jump gets a fresh one, built and freed by the main thread
    // outside the lock (soxr allocates when created or cleared).
    std::unique_ptr<Resampler> resampler;
    bool resamplerStale = false;                 // [mix] the clip ended; renew before playing
    int64_t feedFrame = 0;                       // [mix] next clip frame for the resampler
    std::array<float, kSpectrumBlock> recent{};  // [mix] channel 0 as played, a ring
    size_t recentNext = 0;                       // [mix]

    int64_t ClipFrames() const { return clip ? static_cast<int64_t>(clip->SampleCount()) : 0; }
};

// A resampler from the voice's clip to `outputRate`, or null when no conversion is needed.
std::unique_ptr<Resampler> MakeResampler(Voice& voice, int outputRate);

// Moves the play position. Only the fields: pair it with a fresh resampler.
void Seek(Voice& voice, int64_t frame);

// Adds the voice's next out.size() / 2 frames into `out` (interleaved stereo at `outputRate`)
// and advances it. `scratch` holds at least as many values as `out`. Allocates nothing.
void RenderVoice(Voice& voice, std::span<float> out, int outputRate, std::span<float> scratch);

}  // namespace engine::audio::detail
