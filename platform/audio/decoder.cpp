#include "platform/audio/decoder.h"

#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/audio/decode_steps.h"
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

Result<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Error{"cannot be read: " + error.message()};
    if (size > kMaxFileBytes) return Error{"is larger than 1 GiB"};
    std::ifstream in(path, std::ios::binary);
    std::vector<std::byte> bytes(static_cast<size_t>(size));
    if (!in ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return Error{"cannot be read"};
    }
    return bytes;
}

// An ID3v2 tag or an MPEG frame sync at the start. Such data skips libsndfile, whose own mp3
// reader would print libmpg123's diagnostics to stderr before handing the stream over anyway.
bool StartsLikeMpeg(std::span<const std::byte> bytes) {
    auto at = [&](size_t i) { return std::to_integer<unsigned>(bytes[i]); };
    if (bytes.size() >= 3 && at(0) == 'I' && at(1) == 'D' && at(2) == '3') return true;
    return bytes.size() >= 2 && at(0) == 0xff && (at(1) & 0xe0) == 0xe0;
}

}  // namespace

Result<AudioClip> DecodeBytes(std::span<const std::byte> bytes, const std::string& name) {
    if (bytes.empty()) return Fail(name, "is empty");
    detail::SndfileOutcome byLibsndfile;
    if (!StartsLikeMpeg(bytes)) byLibsndfile = detail::DecodeWithSndfile(bytes);
    Result<detail::Decoded> decoded =
        byLibsndfile.recognised ? std::move(byLibsndfile.decoded) : detail::DecodeWithMpg123(bytes);
    if (!decoded) return Fail(name, decoded.error());
    if (!decoded.value().warning.empty()) {
        LogWarning("audio file " + name + " " + decoded.value().warning);
    }
    AudioClip clip = std::move(decoded.value().clip);
    clip.name = name;
    return clip;
}

Result<AudioClip> DecodeFile(const std::filesystem::path& path) {
    Result<std::vector<std::byte>> bytes = ReadWholeFile(path);
    if (!bytes) return Fail(path.string(), bytes.error());
    Result<AudioClip> clip = DecodeBytes(bytes.value(), path.string());
    if (clip) clip.value().name = path.stem().string();
    return clip;
}

DecodeJob::DecodeJob(std::filesystem::path path, MainThreadQueue& queue, Completion done)
    : worker_([path = std::move(path), &queue, done = std::move(done)]() mutable {
          auto clip = std::make_shared<Result<AudioClip>>(DecodeFile(path));
          queue.Post([clip, done = std::move(done)] { done(std::move(*clip)); });
      }) {}

DecodeJob::~DecodeJob() {
    worker_.join();
}

}  // namespace engine::audio
