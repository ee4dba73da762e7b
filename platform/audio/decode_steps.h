#pragma once
// The decoders behind DecodeBytes. Error and warning texts leave out the file name: DecodeBytes
// puts it in front. The clip's name is left empty.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine/result.h"

namespace engine::audio::detail {

struct Decoded {
    AudioClip clip;
    std::string warning;  // damage that was worked around; empty when the file was sound
};

// `recognised` is false when libsndfile does not know the data, or knows it as MPEG audio, which
// libmpg123 decodes better (resync over damage, gapless trimming). When it could not open the
// data, `decoded` holds libsndfile's reason.
struct SndfileOutcome {
    bool recognised = false;
    Result<Decoded> decoded = Error{"not recognised"};
};

// Both refuse input that decodes to more than `maxValues` floats (kTooMany).
SndfileOutcome DecodeWithSndfile(std::span<const std::byte> bytes, size_t maxValues);
Result<Decoded> DecodeWithMpg123(std::span<const std::byte> bytes, size_t maxValues);

// Empty when the layout is supported, else what is wrong with it.
std::string LayoutProblem(int channels, int frequency);
// Replaces NaN/inf by silence and clamps to [-1, 1] so one bad sample cannot poison the mixer.
void SanitiseSamples(AudioClip& clip);
size_t MaxFrames(int frequency);
inline constexpr const char* kTooLong = "is longer than the 30 minutes a clip may last";
inline constexpr const char* kTooMany = "decodes to more audio than a clip of its kind may hold";

// Values (frames times channels) worth reserving before a decode, for a file of `fileBytes`
// bytes whose header states `statedFrames` (0 or less when it states none).
size_t ValuesToReserve(int64_t statedFrames, int channels, int frequency, size_t fileBytes);
// "12.34 s", for messages.
std::string SecondsText(double seconds);

}  // namespace engine::audio::detail
