/*
 * Makes and measures audio test data: sine clips, a pitch meter, clip files encoded by libsndfile,
 * raw byte files, an ID3v2 tag and temporary directories. Tone and MeasureHz work as a pair, so a
 * test can generate a pitch, send it through the code under test and read it back. The tag is
 * assembled from the inside out, frame bodies first, then framed bodies, then the tag header,
 * because each header states the size of what follows it.
 */
#include "tests/platform/audio/test_signals.h"

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>
#include <random>
#include <string_view>

namespace engine::audio::testing {

AudioClip Tone(double hz, double seconds, int frequency, int channels) {
    AudioClip clip;
    clip.name = "tone";
    clip.channels = channels;
    clip.frequency = frequency;
    // Rounded because the product can land just under a whole number: 0.29 s at 100 Hz computes as
    // 28.999999999999996 and would lose a frame if truncated.
    auto frames = static_cast<size_t>(std::llround(seconds * frequency));
    clip.samples.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i) {
        // The phase is computed afresh from the frame index in double, so rounding errors do not
        // build up over a long tone.
        auto value = static_cast<float>(
            0.5 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / frequency));
        for (int c = 0; c < channels; ++c)
            clip.samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = value;
    }
    return clip;
}

// Looks at the first channel only. N rising crossings enclose N - 1 periods, so 441 crossings
// spread over 56000 frames at 56000 Hz give 440 Hz. With fewer than two crossings, as in silence
// or an empty buffer, the result is 0.
double MeasureHz(const std::vector<float>& interleaved, int channels, int frequency) {
    double firstCrossing = -1.0, lastCrossing = -1.0;
    int crossings = 0;
    size_t frames = interleaved.size() / static_cast<size_t>(channels);
    for (size_t i = 1; i < frames; ++i) {
        float a = interleaved[(i - 1) * static_cast<size_t>(channels)];
        float b = interleaved[i * static_cast<size_t>(channels)];
        // Strict on one side only, so a sample of exactly zero counts as one crossing, and a - b
        // below cannot be zero.
        if (a < 0.0f && b >= 0.0f) {
            // Linear interpolation between the two frames: a = -0.1 and b = 0.3 put the crossing
            // 0.25 of a frame after i - 1. The result is never negative, which lets -1 mean that
            // no crossing has been found yet.
            double at = static_cast<double>(i - 1) + a / (a - b);
            if (firstCrossing < 0.0) firstCrossing = at;
            lastCrossing = at;
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0;
    return (crossings - 1) * frequency / (lastCrossing - firstCrossing);
}

bool WriteClip(const std::filesystem::path& path, const AudioClip& clip, int sndfileFormat,
               bool variableBitrate) {
    SF_INFO info{};
    info.channels = clip.channels;
    info.samplerate = clip.frequency;
    info.format = sndfileFormat;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    if (variableBitrate) {
        // Set before the samples are written, since it governs how they are encoded.
        int mode = SF_BITRATE_MODE_VARIABLE;
        sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof(mode));
    }
    auto frames = static_cast<sf_count_t>(clip.SampleCount());
    bool written = sf_writef_float(file, clip.samples.data(), frames) == frames;
    // sf_close comes first in the condition so that the file is closed even after a short write.
    // Its result counts too, because closing can still flush data.
    return sf_close(file) == 0 && written;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<std::byte> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

namespace {

void Append(std::vector<std::byte>& out, std::string_view text) {
    for (char c : text)
        out.push_back(static_cast<std::byte>(c));
}

// Most significant byte first: 0x01020304 is appended as 01 02 03 04.
void AppendBigEndian32(std::vector<std::byte>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::byte>((value >> shift) & 0xff));
}

// Frame header of ten bytes: a four-character id, the size of the body without the header, and two
// zero flag bytes. The "Test Tone" title has a 10-byte body and so takes 20 bytes.
void AppendFrame(std::vector<std::byte>& out, std::string_view id,
                 const std::vector<std::byte>& body) {
    Append(out, id);
    AppendBigEndian32(out, static_cast<uint32_t>(body.size()));
    out.push_back(std::byte{0});
    out.push_back(std::byte{0});
    out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

std::vector<std::byte> Id3v2TagWithCover(size_t pictureBytes) {
    std::vector<std::byte> title{std::byte{0}};  // ISO-8859-1
    Append(title, "Test Tone");
    // Text encoding, MIME type, picture type and description precede the image data. The zero
    // bytes end the two strings, so a reader can find where the next field starts. This prefix is
    // 18 bytes long.
    std::vector<std::byte> picture{std::byte{0}};
    Append(picture, "image/png");
    picture.push_back(std::byte{0});
    picture.push_back(std::byte{3});  // front cover
    Append(picture, "cover");
    picture.push_back(std::byte{0});
    // The fixed seed makes the picture the same on each run.
    std::mt19937 random(7);
    // Byte values chosen from 0x00..0x7f so no false frame sync (0xff) hides in the picture.
    for (size_t i = 0; i < pictureBytes; ++i)
        picture.push_back(static_cast<std::byte>(random() & 0x7f));

    std::vector<std::byte> frames;
    AppendFrame(frames, "TIT2", title);
    AppendFrame(frames, "APIC", picture);
    std::vector<std::byte> tag;
    Append(tag, "ID3");
    tag.push_back(std::byte{3});
    tag.push_back(std::byte{0});
    tag.push_back(std::byte{0});
    auto size = static_cast<uint32_t>(frames.size());  // synchsafe: 7 bits per byte
    // The size leaves out the ten-byte tag header and has 28 usable bits. A size of 300 is 2 * 128
    // + 44 and is written as 00 00 02 2c.
    for (int shift = 21; shift >= 0; shift -= 7)
        tag.push_back(static_cast<std::byte>((size >> shift) & 0x7f));
    tag.insert(tag.end(), frames.begin(), frames.end());
    return tag;
}

TempDir::TempDir() {
    // One shared source gives each object its own number, so directories of tests running side by
    // side are unlikely to collide.
    static std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("tidemark-audio-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // Passing an error code keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::audio::testing
