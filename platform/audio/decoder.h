#pragma once
// Turns an audio file into an in-memory clip: mp3 through libmpg123 (resynchronising over damaged
// frames, encoder delay and padding removed), wav, flac, ogg vorbis and opus through libsndfile.
// Mono and stereo at 8-96 kHz. Bad input never crashes or hangs: a file with no decodable audio
// is an error naming the file and the fault; a file damaged in the middle or cut short gives the
// audio that could be decoded. Each call that fails writes ONE log line with the same text, so
// callers report nothing more.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <thread>

#include "platform/audio/audio_clip.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/result.h"

namespace engine::audio {

// Longer input is refused: it keeps a hostile file (a FLAC of constant blocks decodes to hours
// from a few kilobytes) from exhausting memory.
inline constexpr double kMaxClipSeconds = 30.0 * 60.0;
inline constexpr int kMinClipFrequency = 8000;
inline constexpr int kMaxClipFrequency = 96000;

// No cap on the decoded values (frames times channels) beyond the length and rate above.
inline constexpr size_t kAnyValues = static_cast<size_t>(-1);

// The clip's name is the file name without its extension.
Result<AudioClip> DecodeFile(const std::filesystem::path& path);

// Decodes bytes already in memory; `name` stands for the file in messages and becomes the clip's
// name. Input that decodes to more than `maxValues` floats is refused as it is decoded.
Result<AudioClip> DecodeBytes(std::span<const std::byte> bytes, const std::string& name,
                              size_t maxValues = kAnyValues);

// Decodes on a worker thread and posts `done` to `queue`, so it runs at the main thread's next
// Drain() after the decode ends. Destroying the job waits for the worker; the completion may
// still be waiting in the queue then, and runs at the next drain as usual.
class DecodeJob {
  public:
    using Completion = std::function<void(Result<AudioClip>)>;
    DecodeJob(std::filesystem::path path, MainThreadQueue& queue, Completion done);
    ~DecodeJob();
    DecodeJob(const DecodeJob&) = delete;
    DecodeJob& operator=(const DecodeJob&) = delete;

  private:
    std::thread worker_;
};

}  // namespace engine::audio
