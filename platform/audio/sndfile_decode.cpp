// wav, flac, ogg vorbis/opus and the other containers libsndfile reads, from memory.

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/decode_steps.h"

namespace engine::audio::detail {
namespace {

// State behind libsndfile's virtual I/O: the callbacks that need it cast their user pointer back
// to this. It only views the bytes, so both they and this object must outlive the SNDFILE opened
// on them.
struct MemoryFile {
    std::span<const std::byte> bytes;
    // Seek keeps this non-negative but lets it pass the end; Read then has nothing to give.
    sf_count_t position = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR   ? file->position
                      : whence == SEEK_END ? static_cast<sf_count_t>(file->bytes.size())
                                           : 0;
    // A crafted header can ask for any offset; one past the range is refused, not wrapped.
    sf_count_t target = 0;
    // In 100 bytes, SEEK_END with offset -44 lands on 56, while -101 would land on -1 and is
    // refused with the position unchanged.
    if (__builtin_add_overflow(base, offset, &target) || target < 0) return -1;
    file->position = target;
    return target;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    auto size = static_cast<sf_count_t>(file->bytes.size());
    // At position 90 of 100 a request for 16 yields 10; at 120 the difference of -20 clamps to 0,
    // which the caller sees as end of data.
    sf_count_t available = std::clamp<sf_count_t>(size - file->position, 0, count);
    if (available > 0)
        std::memcpy(out, file->bytes.data() + file->position, static_cast<size_t>(available));
    file->position += available;
    return available;
}

sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// A header that promises more than the data holds means the file was cut short; what was there
// still plays and analyses. A length libsndfile could not find (a cut Ogg has no last page) is
// SF_COUNT_MAX.
std::string CutShortWarning(const AudioClip& clip, sf_count_t statedFrames) {
    if (statedFrames <= 0 || static_cast<sf_count_t>(clip.SampleCount()) >= statedFrames) return {};
    std::string warning = "is cut short: only the first " + SecondsText(clip.Length());
    // A stated length above the frame limit is not quoted, so an unknown length never shows up as
    // an absurd number of seconds.
    if (static_cast<size_t>(statedFrames) <= MaxFrames(clip.frequency)) {
        warning += " of its " + SecondsText(static_cast<double>(statedFrames) / clip.frequency);
    }
    return warning + " could be decoded";
}

// The header's frame count only sizes the reservation and words the warning; the real length is
// whatever the loop decodes. Channels and rate must already have passed LayoutProblem.
Result<Decoded> ReadFrames(SNDFILE* file, const SF_INFO& info, size_t fileBytes, size_t maxValues) {
    Decoded decoded;
    AudioClip& clip = decoded.clip;
    clip.channels = info.channels;
    clip.frequency = info.samplerate;
    const size_t maxFrames = MaxFrames(info.samplerate);
    constexpr sf_count_t kChunkFrames = 16384;
    // Counts from sf_readf_float are frames, not values: a stereo chunk is 32768 floats, hence the
    // multiplication by channels when appending.
    std::vector<float> chunk(static_cast<size_t>(kChunkFrames * info.channels));
    // Room up front: appending would briefly hold two copies.
    clip.samples.reserve(ValuesToReserve(info.frames, info.channels, info.samplerate, fileBytes));
    for (;;) {
        sf_count_t got = sf_readf_float(file, chunk.data(), kChunkFrames);
        // End of data and a decoding error both stop here, and earlier chunks are kept. The error
        // is consulted only if nothing was decoded.
        if (got <= 0) break;
        clip.samples.insert(clip.samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
        // Limits are tested on decoded data after each chunk, so a header that understates its
        // length cannot get round them.
        if (clip.SampleCount() > maxFrames) {
            return Error{kTooLong};
        }
        if (clip.samples.size() > maxValues) return Error{kTooMany};
    }
    if (clip.samples.empty()) {
        if (sf_error(file) != SF_ERR_NO_ERROR) {
            return Error{"holds no sound that can be decoded (" + std::string(sf_strerror(file)) +
                         ")"};
        }
        return Error{"holds no sound: the file ends where its audio should begin"};
    }
    SanitiseSamples(clip);
    decoded.warning = CutShortWarning(clip, info.frames);
    return decoded;
}

}  // namespace

SndfileOutcome DecodeWithSndfile(std::span<const std::byte> bytes, size_t maxValues) {
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    // Declared after `memory` and `io`, so it is destroyed first and sf_close still finds both
    // alive.
    SndfileHandle file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    // With no handle to ask, a null argument makes sf_strerror report the failed open.
    if (!file) return {false, Error{sf_strerror(nullptr)}};
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) return {};
    if (std::string problem = LayoutProblem(info.channels, info.samplerate); !problem.empty()) {
        return {true, Error{problem}};
    }
    return {true, ReadFrames(file.get(), info, bytes.size(), maxValues)};
}

}  // namespace engine::audio::detail
