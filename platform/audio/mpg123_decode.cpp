// MPEG audio (mp3) from memory through libmpg123. Resync is unlimited so a damaged stretch of any
// length is skipped; gapless mode trims the encoder delay and padding named in the LAME tag.

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/decode_steps.h"

namespace engine::audio::detail {
namespace {

struct MemoryStream {
    std::span<const std::byte> bytes;
    off_t position = 0;
};

mpg123_ssize_t ReadStream(void* user, void* out, size_t count) {
    auto* stream = static_cast<MemoryStream*>(user);
    auto size = static_cast<off_t>(stream->bytes.size());
    auto available = static_cast<size_t>(std::max<off_t>(size - stream->position, 0));
    size_t n = std::min(count, available);
    if (n > 0) std::memcpy(out, stream->bytes.data() + stream->position, n);
    stream->position += static_cast<off_t>(n);
    return static_cast<mpg123_ssize_t>(n);
}

off_t SeekStream(void* user, off_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(user);
    off_t base = whence == SEEK_CUR   ? stream->position
                 : whence == SEEK_END ? static_cast<off_t>(stream->bytes.size())
                                      : 0;
    if (base + offset < 0) return -1;
    stream->position = base + offset;
    return stream->position;
}

struct Mpg123Deleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Mpg123Handle = std::unique_ptr<mpg123_handle, Mpg123Deleter>;

// Float output at the stream's own rate and channel count; resampling is the mixer's job.
Result<Mpg123Handle> OpenDecoder(MemoryStream& stream) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });
    int error = MPG123_OK;
    Mpg123Handle handle(mpg123_new(nullptr, &error));
    if (!handle)
        return Error{std::string("cannot start the mp3 decoder: ") + mpg123_plain_strerror(error)};
    mpg123_handle* mh = handle.get();
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_param(mh, MPG123_RESYNC_LIMIT, -1, 0);
    mpg123_format_none(mh);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) {
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    }
    if (mpg123_replace_reader_handle(mh, ReadStream, SeekStream, nullptr) != MPG123_OK ||
        mpg123_open_handle(mh, &stream) != MPG123_OK) {
        return Error{std::string("cannot be opened as mp3: ") + mpg123_strerror(mh)};
    }
    return handle;
}

// What the read loop found beyond the samples themselves.
struct ReadReport {
    std::string stopReason;     // decoder error that ended the stream early, if any
    double foreignSeconds = 0;  // audio dropped because its format differed from the first
};

struct StreamFormat {
    long rate = 0;
    int channels = 0;
    bool operator==(const StreamFormat&) const = default;
};

// Growing the sample vector by appending would need the old and the new buffer at once: room
// for the stated length (a little more, as VBR estimates run short) keeps the peak near the clip.
void ReserveForLength(AudioClip& clip, off_t frames, const StreamFormat& format, size_t fileBytes) {
    if (frames <= 0) return;
    // mpg123 counts frames in 32 bits: the margin cannot overflow.
    clip.samples.reserve(ValuesToReserve(frames + frames / 50 + 4096, format.channels,
                                         static_cast<int>(format.rate), fileBytes));
}

Result<Decoded> ReadAll(mpg123_handle* mh, size_t fileBytes, size_t maxValues) {
    Decoded decoded;
    AudioClip& clip = decoded.clip;
    ReadReport report;
    StreamFormat first, current;
    std::vector<float> buffer(32768);
    // mpg123_read may legitimately return OK with no output (e.g. while trimming the encoder
    // delay); a long run of those means it is stuck.
    int emptyReads = 0;
    for (;;) {
        size_t bytes = 0;
        int status = mpg123_read(mh, reinterpret_cast<unsigned char*>(buffer.data()),
                                 buffer.size() * sizeof(float), &bytes);
        if (status == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(mh, &current.rate, &current.channels, &encoding);
            if (first.channels == 0) {
                first = current;
                ReserveForLength(clip, mpg123_length(mh), first, fileBytes);
            }
            continue;
        }
        // The last samples come together with MPG123_DONE (or an error), so keep them first.
        size_t values = bytes / sizeof(float);
        if (current == first) {
            clip.samples.insert(clip.samples.end(), buffer.begin(),
                                buffer.begin() + static_cast<long>(values));
        } else {
            report.foreignSeconds += static_cast<double>(values) / std::max(current.channels, 1) /
                                     static_cast<double>(std::max(current.rate, 1L));
        }
        if (first.rate > 0 && clip.samples.size() / static_cast<size_t>(first.channels) >
                                  MaxFrames(static_cast<int>(first.rate))) {
            return Error{kTooLong};
        }
        if (clip.samples.size() > maxValues) return Error{kTooMany};
        if (status == MPG123_DONE) break;
        if (status != MPG123_OK) {
            report.stopReason = mpg123_strerror(mh);
            break;
        }
        emptyReads = bytes == 0 ? emptyReads + 1 : 0;
        if (emptyReads > 10000) {
            report.stopReason = "the decoder made no progress";
            break;
        }
    }
    if (clip.samples.empty()) {
        return Error{report.stopReason.empty()
                         ? "is not an audio file: no WAV/FLAC/Ogg header and no MPEG audio frames"
                         : "has no decodable MPEG audio frames (" + report.stopReason + ")"};
    }
    clip.channels = first.channels;
    clip.frequency = static_cast<int>(first.rate);
    if (std::string problem = LayoutProblem(clip.channels, clip.frequency); !problem.empty()) {
        return Error{problem};
    }
    SanitiseSamples(clip);
    if (!report.stopReason.empty()) {
        decoded.warning = "is damaged: decoding stopped after " + SecondsText(clip.Length()) +
                          " (" + report.stopReason + ")";
    } else if (report.foreignSeconds > 0) {
        decoded.warning = "is damaged: skipped " + SecondsText(report.foreignSeconds) +
                          " of audio whose format differs from the start of the stream";
    }
    return decoded;
}

}  // namespace

Result<Decoded> DecodeWithMpg123(std::span<const std::byte> bytes, size_t maxValues) {
    MemoryStream stream{bytes};
    Result<Mpg123Handle> handle = OpenDecoder(stream);
    if (!handle) return Error{handle.error()};
    return ReadAll(handle.value().get(), bytes.size(), maxValues);
}

}  // namespace engine::audio::detail
