/*
 * Turns a file or a byte buffer into a clip by choosing between two decoders. DecodeFile reads the
 * whole file and hands the bytes to DecodeBytes, which tries libsndfile first unless the data
 * starts like MPEG, then falls back to libmpg123 when libsndfile did not recognise it. Helpers
 * return bare problem texts; Fail adds the name and logs, once per failed call. DecodeJob runs
 * DecodeFile on its own thread and passes the result back through the main thread's queue.
 */
#include "platform/audio/decoder.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/decode_steps.h"
#include "platform/engine/file_open.h"
#include "platform/engine/log.h"

namespace engine::audio {
namespace {

// Player files are a few megabytes; anything this large is not a song.
constexpr std::uintmax_t kMaxFileBytes = 1024ull * 1024 * 1024;

Result<AudioClip> Fail(const std::string& name, const std::string& problem) {
    std::string message = "audio file " + name + " " + problem;
    LogError(message);
    return Error{message};
}

// Errors come back unlogged and without the path, because DecodeFile passes them to Fail.
Result<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
    OpenFailure failure;
    std::optional<OpenedFile> file = OpenFile(path, FileAccess::Read, failure);
    if (!file) {
        if (failure.reason.rfind("is a directory", 0) == 0)
            return Error{"is a folder, not an audio file"};
        return Error{failure.notAFile ? failure.reason : "cannot be read: " + failure.reason};
    }
    if (file->size > kMaxFileBytes) return Error{"is larger than 1 GiB"};
    auto bytes = ReadAll(file->handle.get(), file->size, kMaxFileBytes);
    if (!bytes) {
        if (bytes.error().rfind("larger than", 0) == 0) return Error{"is larger than 1 GiB"};
        return Error{"cannot be read: " + bytes.error()};
    }
    return bytes;
}

// An ID3v2 tag or an MPEG frame sync at the start. Such data skips libsndfile, whose own mp3
// reader would print libmpg123's diagnostics to stderr before handing the stream over anyway.
bool StartsLikeMpeg(std::span<const std::byte> bytes) {
    auto at = [&](size_t i) { return std::to_integer<unsigned>(bytes[i]); };
    if (bytes.size() >= 3 && at(0) == 'I' && at(1) == 'D' && at(2) == '3') return true;
    // A sync is eleven set bits: 0xff, then the top three bits of the next byte. 0xff 0xfb passes
    // (0xfb & 0xe0 is 0xe0); 0xff 0xd8 does not (0xc0).
    return bytes.size() >= 2 && at(0) == 0xff && (at(1) & 0xe0) == 0xe0;
}

// The container its first bytes name, or empty.
std::string ContainerName(std::span<const std::byte> bytes) {
    auto text = [&](size_t at, std::string_view tag) {
        // Input too short to hold the tag counts as no match, so the loop never reads past the
        // end.
        if (bytes.size() < at + tag.size()) return false;
        for (size_t i = 0; i < tag.size(); ++i) {
            if (std::to_integer<char>(bytes[at + i]) != tag[i]) return false;
        }
        return true;
    };
    if ((text(0, "RIFF") || text(0, "RF64")) && text(8, "WAVE")) return "WAV";
    if (text(0, "fLaC")) return "FLAC";
    if (text(0, "OggS")) return "Ogg";
    if (text(0, "FORM") && (text(8, "AIFF") || text(8, "AIFC"))) return "AIFF";
    return {};
}

// libsndfile's reason without its "Error in WAV/W64/RF64 file." preamble.
std::string DamageText(const std::string& container, std::string reason) {
    if (reason.rfind("Error in ", 0) == 0) {
        // Without a ". " the reason stays whole; otherwise the text starts after the first one.
        if (size_t sentence = reason.find(". "); sentence != std::string::npos) {
            reason = reason.substr(sentence + 2);
        }
    }
    return "is a damaged " + container + " file (" + reason + ")";
}

}  // namespace

Result<AudioClip> DecodeBytes(std::span<const std::byte> bytes, const std::string& name,
                              size_t maxValues) {
    if (bytes.empty()) return Fail(name, "is empty");
    // Starts as not recognised, so skipping libsndfile leads straight to libmpg123.
    detail::SndfileOutcome byLibsndfile;
    if (!StartsLikeMpeg(bytes)) byLibsndfile = detail::DecodeWithSndfile(bytes, maxValues);
    Result<detail::Decoded> decoded = byLibsndfile.recognised
                                          ? std::move(byLibsndfile.decoded)
                                          : detail::DecodeWithMpg123(bytes, maxValues);
    if (!decoded) {
        // A file that names its container but libsndfile could not open is damaged, whatever
        // libmpg123 made of it.
        const std::string container = ContainerName(bytes);
        // The recognised test comes first because a recognised result has been moved from. Data
        // that skipped libsndfile starts with ID3 or 0xff and so matches no container, which keeps
        // the default "not recognised" text out of this message.
        if (!byLibsndfile.recognised && !container.empty() && !byLibsndfile.decoded) {
            return Fail(name, DamageText(container, byLibsndfile.decoded.error()));
        }
        return Fail(name, decoded.error());
    }
    if (!decoded.value().warning.empty()) {
        LogWarning("audio file " + name + " " + decoded.value().warning);
    }
    AudioClip clip = std::move(decoded.value().clip);
    clip.name = name;
    return clip;
}

Result<AudioClip> DecodeFile(const std::filesystem::path& path) {
    Result<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes) return Fail(path.string(), bytes.error());
    Result<AudioClip> clip = DecodeBytes(std::as_bytes(std::span(bytes.value())), path.string());
    // Messages carry the full path, so the short name replaces it only after decoding.
    if (clip) clip.value().name = path.stem().string();
    return clip;
}

DecodeJob::DecodeJob(std::filesystem::path path, MainThreadQueue& queue, Completion done)
    : worker_([path = std::move(path), &queue, done = std::move(done)]() mutable {
          // Held by shared_ptr so that copying the posted closure never copies samples. The
          // completion moves the result out, so the closure is good for one run.
          auto clip = std::make_shared<Result<AudioClip>>(DecodeFile(path));
          queue.Post([clip, done = std::move(done)] { done(std::move(*clip)); });
      }) {}

DecodeJob::~DecodeJob() {
    // Nothing cancels the worker, so this blocks until the read, decode and post are over. The
    // worker holds the queue by reference, so the queue must outlive it.
    worker_.join();
}

}  // namespace engine::audio
