#pragma once
// Deterministic test material: tones, and audio files written with libsndfile (which encodes mp3
// through LAME), so no fixture files need to be stored.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine::audio::testing {

// A sine of `hz` at amplitude 0.5 on every channel.
AudioClip Tone(double hz, double seconds, int frequency, int channels = 1);

// Frequency of the strongest periodic component, from interpolated rising zero crossings.
double MeasureHz(const std::vector<float>& interleaved, int channels, int frequency);

// Writes `clip` in the given libsndfile format; returns false when libsndfile refuses.
bool WriteClip(const std::filesystem::path& path, const AudioClip& clip, int sndfileFormat,
               bool variableBitrate = false);

std::vector<std::byte> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::byte>& bytes);

// An ID3v2.3 tag with a title and an attached picture of `pictureBytes` bytes.
std::vector<std::byte> Id3v2TagWithCover(size_t pictureBytes);

// A fresh directory under the system's temp dir, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::audio::testing
