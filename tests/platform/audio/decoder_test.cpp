#include "platform/audio/decoder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/engine/log.h"
#include "tests/platform/audio/test_signals.h"

namespace engine::audio {
namespace {

using testing::MeasureHz;
using testing::TempDir;
using testing::Tone;

constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

struct FormatCase {
    const char* label;
    const char* fileName;
    int sndfileFormat;
    int frequency;
    int channels;
    bool variableBitrate;
    int lengthToleranceFrames;  // lossy codecs may not keep the exact length
};

class DecodeFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DecodeFormat, KeepsLayoutLengthAndPitch) {
    const FormatCase& format = GetParam();
    TempDir dir;
    AudioClip tone = Tone(440.0, 1.5, format.frequency, format.channels);
    ASSERT_TRUE(testing::WriteClip(dir / format.fileName, tone, format.sndfileFormat,
                                   format.variableBitrate));

    Result<AudioClip> clip = DecodeFile(dir / format.fileName);

    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_EQ(clip.value().name, std::filesystem::path(format.fileName).stem().string());
    EXPECT_EQ(clip.value().channels, format.channels);
    EXPECT_EQ(clip.value().frequency, format.frequency);
    EXPECT_NEAR(static_cast<double>(clip.value().SampleCount()),
                static_cast<double>(tone.SampleCount()), format.lengthToleranceFrames);
    EXPECT_NEAR(MeasureHz(clip.value().samples, clip.value().channels, clip.value().frequency),
                440.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    EachFormat, DecodeFormat,
    ::testing::Values(
        FormatCase{"Wav16Mono", "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, false, 0},
        FormatCase{"WavFloatStereo", "b.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, false, 0},
        FormatCase{"Wav8k", "c.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1, false, 0},
        FormatCase{"Flac24Stereo96k", "d.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 96000, 2, false,
                   0},
        FormatCase{"OggVorbisMono", "e.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, false, 0},
        FormatCase{"OggOpusStereo", "f.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 2, false, 960},
        FormatCase{"Mp3Mono44k", "g.mp3", kMp3, 44100, 1, false, 0},
        FormatCase{"Mp3VbrStereo32k", "h.mp3", kMp3, 32000, 2, true, 0},
        FormatCase{"Mp3Mono8k", "i.mp3", kMp3, 8000, 1, false, 0}),
    [](const auto& test) { return std::string(test.param.label); });

class DecodeMp3 : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(testing::WriteClip(dir / "song.mp3", tone, kMp3));
        bytes = testing::ReadBytes(dir / "song.mp3");
    }

    Result<AudioClip> DecodeVariant(const std::vector<std::byte>& variant) {
        testing::WriteBytes(dir / "variant.mp3", variant);
        return DecodeFile(dir / "variant.mp3");
    }

    TempDir dir;
    AudioClip tone = Tone(440.0, 4.0, 44100, 2);
    std::vector<std::byte> bytes;
};

TEST_F(DecodeMp3, Id3v2TagWithCoverArtIsSkipped) {
    std::vector<std::byte> tagged = testing::Id3v2TagWithCover(20000);
    tagged.insert(tagged.end(), bytes.begin(), bytes.end());

    Result<AudioClip> clip = DecodeVariant(tagged);

    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_EQ(clip.value().SampleCount(), tone.SampleCount());
}

TEST_F(DecodeMp3, ZeroedMiddleDecodesTheRest) {
    std::vector<std::byte> damaged = bytes;
    std::fill(damaged.begin() + static_cast<long>(damaged.size() * 2 / 5),
              damaged.begin() + static_cast<long>(damaged.size() * 3 / 5), std::byte{0});
    LogCapture log;

    Result<AudioClip> clip = DecodeVariant(damaged);

    ASSERT_TRUE(clip.ok()) << clip.error();
    double seconds = clip.value().Length();
    EXPECT_GT(seconds, 2.8);
    EXPECT_LT(seconds, 4.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(DecodeMp3, RandomBytesInTheMiddleDecodeTheRest) {
    std::vector<std::byte> damaged = bytes;
    std::mt19937 random(3);
    for (size_t i = damaged.size() / 3; i < damaged.size() / 2; ++i)
        damaged[i] = static_cast<std::byte>(random());

    Result<AudioClip> clip = DecodeVariant(damaged);

    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_GT(clip.value().Length(), 2.5);
    EXPECT_NEAR(MeasureHz(clip.value().samples, 2, 44100), 440.0, 5.0);
}

TEST_F(DecodeMp3, CutInHalfDecodesTheFirstHalf) {
    std::vector<std::byte> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));

    Result<AudioClip> clip = DecodeVariant(cut);

    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_NEAR(clip.value().Length(), 2.0, 0.2);
}

TEST(DecodeFile, FlacCutShortDecodesWhatIsThereWithOneWarning) {
    TempDir dir;
    ASSERT_TRUE(testing::WriteClip(dir / "song.flac", Tone(440, 2.0, 44100),
                                   SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
    std::vector<std::byte> bytes = testing::ReadBytes(dir / "song.flac");
    bytes.resize(bytes.size() * 6 / 10);
    testing::WriteBytes(dir / "cut.flac", bytes);
    LogCapture log;

    Result<AudioClip> clip = DecodeFile(dir / "cut.flac");

    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_GT(clip.value().Length(), 0.8);
    EXPECT_LT(clip.value().Length(), 1.6);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cut.flac is cut short"));
}

struct BadFileCase {
    const char* label;
    const char* fileName;
    std::vector<std::byte> (*make)();
    const char* expectedProblem;
};

std::vector<std::byte> TextBytes(std::string_view text) {
    std::vector<std::byte> bytes;
    for (char c : text)
        bytes.push_back(static_cast<std::byte>(c));
    return bytes;
}

std::vector<std::byte> RandomBytes() {
    std::mt19937 random(11);
    std::vector<std::byte> bytes(100000);
    for (auto& b : bytes)
        b = static_cast<std::byte>(random());
    return bytes;
}

std::vector<std::byte> WavHeaderOnly() {
    TempDir dir;
    testing::WriteClip(dir / "x.wav", Tone(440, 1, 44100), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<std::byte> bytes = testing::ReadBytes(dir / "x.wav");
    bytes.resize(30);
    return bytes;
}

std::vector<std::byte> Mp3FirstFrameOnly() {
    TempDir dir;
    testing::WriteClip(dir / "x.mp3", Tone(440, 1, 44100), kMp3);
    std::vector<std::byte> bytes = testing::ReadBytes(dir / "x.mp3");
    bytes.resize(200);
    return bytes;
}

std::vector<std::byte> SixChannelWav() {
    TempDir dir;
    AudioClip six = Tone(440, 0.1, 44100, 6);
    testing::WriteClip(dir / "x.wav", six, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    return testing::ReadBytes(dir / "x.wav");
}

std::vector<std::byte> Wav192k() {
    TempDir dir;
    testing::WriteClip(dir / "x.wav", Tone(440, 0.1, 192000), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    return testing::ReadBytes(dir / "x.wav");
}

std::vector<std::byte> Id3TagWithoutAudio() {
    return testing::Id3v2TagWithCover(500);
}

// 31 minutes of 8 kHz 8-bit mono: small on disk, over the clip length limit.
std::vector<std::byte> OverlongWav() {
    TempDir dir;
    AudioClip silence;
    silence.channels = 1;
    silence.frequency = 8000;
    silence.samples.assign(static_cast<size_t>(31 * 60 * 8000), 0.0f);
    testing::WriteClip(dir / "x.wav", silence, SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
    return testing::ReadBytes(dir / "x.wav");
}

class DecodeBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(DecodeBadFile, ReturnsAnErrorNamingTheFileAndLogsItOnce) {
    const BadFileCase& bad = GetParam();
    TempDir dir;
    testing::WriteBytes(dir / bad.fileName, bad.make());
    LogCapture log;

    Result<AudioClip> clip = DecodeFile(dir / bad.fileName);

    ASSERT_FALSE(clip.ok());
    EXPECT_NE(clip.error().find(bad.fileName), std::string::npos) << clip.error();
    EXPECT_NE(clip.error().find(bad.expectedProblem), std::string::npos) << clip.error();
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, clip.error()));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DecodeBadFile,
    ::testing::Values(
        BadFileCase{"Empty", "empty.mp3", [] { return std::vector<std::byte>{}; }, "is empty"},
        BadFileCase{"TextRenamedMp3", "notes.mp3",
                    [] { return TextBytes("These are my shopping notes, not a song.\n"); },
                    "not an audio file"},
        BadFileCase{"RandomBytes", "noise.mp3", RandomBytes, "audio"},
        BadFileCase{"WavCutInsideHeader", "cut.wav", WavHeaderOnly, "cut.wav"},
        BadFileCase{"Mp3CutInsideFirstFrame", "cut.mp3", Mp3FirstFrameOnly, "MPEG"},
        BadFileCase{"SixChannels", "six.wav", SixChannelWav, "only mono and stereo"},
        BadFileCase{"RateAbove96k", "fast.wav", Wav192k, "192000 Hz"},
        BadFileCase{"Id3TagWithoutAudio", "tag.mp3", Id3TagWithoutAudio, "MPEG audio frames"},
        BadFileCase{"LongerThanTheLimit", "long.wav", OverlongWav, "30 minutes"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(DecodeFile, MissingFileIsAnError) {
    LogCapture log;
    Result<AudioClip> clip = DecodeFile("/nonexistent/dir/song.mp3");
    ASSERT_FALSE(clip.ok());
    EXPECT_NE(clip.error().find("/nonexistent/dir/song.mp3"), std::string::npos);
    EXPECT_NE(clip.error().find("cannot be read"), std::string::npos);
}

TEST(DecodeFile, NanSamplesBecomeSilence) {
    TempDir dir;
    AudioClip clip = Tone(440, 0.1, 44100);
    clip.samples[10] = std::numeric_limits<float>::quiet_NaN();
    clip.samples[11] = 7.0f;
    ASSERT_TRUE(testing::WriteClip(dir / "nan.wav", clip, SF_FORMAT_WAV | SF_FORMAT_FLOAT));

    Result<AudioClip> decoded = DecodeFile(dir / "nan.wav");

    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value().samples[10], 0.0f);
    EXPECT_EQ(decoded.value().samples[11], 1.0f);
}

TEST(DecodeJob, DeliversTheClipOnTheDrainingThread) {
    TempDir dir;
    ASSERT_TRUE(testing::WriteClip(dir / "song.wav", Tone(440, 0.5, 44100),
                                   SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    MainThreadQueue queue;
    std::optional<Result<AudioClip>> delivered;
    std::thread::id deliveredOn;
    {
        DecodeJob job(dir / "song.wav", queue, [&](Result<AudioClip> clip) {
            delivered = std::move(clip);
            deliveredOn = std::this_thread::get_id();
        });
    }
    EXPECT_FALSE(delivered.has_value()) << "the completion must wait for the main thread's drain";

    EXPECT_EQ(queue.Drain(), 1u);

    ASSERT_TRUE(delivered.has_value());
    ASSERT_TRUE(delivered->ok());
    EXPECT_EQ(delivered->value().SampleCount(), 22050u);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST(DecodeJob, DeliversErrorsToo) {
    MainThreadQueue queue;
    std::optional<Result<AudioClip>> delivered;
    LogCapture log;
    {
        DecodeJob job("/nonexistent/song.mp3", queue,
                      [&](Result<AudioClip> clip) { delivered = std::move(clip); });
    }
    queue.Drain();
    ASSERT_TRUE(delivered.has_value());
    EXPECT_FALSE(delivered->ok());
}

}  // namespace
}  // namespace engine::audio
