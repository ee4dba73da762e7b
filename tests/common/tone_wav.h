#pragma once
// Audio files for tests: a mono 16-bit PCM WAV of a quiet 440 Hz tone (amplitude 0: silence),
// so an analysis has something to find and a decoder something to read.

#include <filesystem>

namespace test_common {

void WriteToneWav(const std::filesystem::path& file, double seconds, int rate = 8000,
                  int amplitude = 3000);

// A 440 Hz tone struck every `every` seconds and dying away, so an analysis finds an onset at
// each strike: about 44 KB a second at the default rate.
void WriteBeatWav(const std::filesystem::path& file, double seconds, int rate = 22050,
                  double every = 0.5);

}  // namespace test_common
