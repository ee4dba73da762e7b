/*
 * Exercises DecodeFile, DecodeBytes and DecodeJob with audio built while the tests run. Most
 * inputs start as a generated tone that WriteClip encodes; the bytes are then cut, overwritten or
 * given false header fields, and decoded again. The rest are assembled byte by byte, where a
 * header must hold values an encoder would not write. Results are judged by length, pitch and
 * error text, and where logging matters a LogCapture is set up before the decode so that it sees
 * what the decode logs. The last tests check that DecodeJob hands over its result, clip or error,
 * only through the MainThreadQueue.
 */
#include "platform/audio/decoder.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "platform/engine/log.h"
#include "tests/platform/audio/test_signals.h"

namespace engine::audio {
namespace {

using testing::MeasureHz;
using testing::TempDir;
using testing::Tone;

// libsndfile describes a format as a container type combined with a codec subtype; MP3 needs both
// parts.
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

// One format to write and read back. The label becomes part of the test's name, so it must be
// unique within the suite and hold only letters, digits and underscores.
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

// Length and pitch are checked together because each misses faults the other finds: samples read
// with the wrong channel count or rate can keep their number and still sound at another pitch.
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
    // A tolerance of 0 demands the exact frame count, so an MP3 or Vorbis decode must also drop
    // the padding its codec adds. Only Opus gets leeway: 960 frames, which is 20 ms at 48 kHz.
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

// Encodes the same 4 s stereo tone for each test, which then damages a copy of the bytes. A failed
// ASSERT in SetUp keeps the test body from running on an empty vector.
class DecodeMp3 : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(testing::WriteClip(dir / "song.mp3", tone, kMp3));
        bytes = testing::ReadBytes(dir / "song.mp3");
    }

    // Writes to a name of its own, so song.mp3 stays whole whatever the variant holds.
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

    // The frame count must match exactly: tag bytes decoded as audio would add frames, and a
    // decoder that lost its place after the tag would drop some.
    Result<AudioClip> clip = DecodeVariant(tagged);

    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_EQ(clip.value().SampleCount(), tone.SampleCount());
}

TEST_F(DecodeMp3, ZeroedMiddleDecodesTheRest) {
    // Zeroes the fifth of the file between 2/5 and 3/5. At an even bit rate that is 0.8 s of the 4
    // s, leaving about 3.2 s, inside the bounds of 2.8 and 4.0 below. The upper bound also rules
    // out a result as long as the undamaged tone.
    std::vector<std::byte> damaged = bytes;
    std::fill(damaged.begin() + static_cast<long>(damaged.size() * 2 / 5),
              damaged.begin() + static_cast<long>(damaged.size() * 3 / 5), std::byte{0});
    LogCapture log;

    Result<AudioClip> clip = DecodeVariant(damaged);

    ASSERT_TRUE(clip.ok()) << clip.error();
    double seconds = clip.value().Length();
    EXPECT_GT(seconds, 2.8);
    EXPECT_LT(seconds, 4.0);
    // A file that still yields a clip must not be logged as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(DecodeMp3, RandomBytesInTheMiddleDecodeTheRest) {
    std::vector<std::byte> damaged = bytes;
    // The fixed seed gives the same damage on every run. Unlike zeros, random bytes can imitate
    // the sync bits of an MP3 frame, so the decoder has to find its way back past false frame
    // starts.
    std::mt19937 random(3);
    for (size_t i = damaged.size() / 3; i < damaged.size() / 2; ++i)
        damaged[i] = static_cast<std::byte>(random());

    Result<AudioClip> clip = DecodeVariant(damaged);

    ASSERT_TRUE(clip.ok()) << clip.error();
    // The damage covers the bytes from 1/3 to 1/2, a sixth of the file or roughly 0.67 s, so about
    // 3.3 s should survive. The pitch tolerance is 5 Hz, wider than for whole files, since the
    // join disturbs the wave.
    EXPECT_GT(clip.value().Length(), 2.5);
    EXPECT_NEAR(MeasureHz(clip.value().samples, 2, 44100), 440.0, 5.0);
}

TEST_F(DecodeMp3, CutInHalfDecodesTheFirstHalf) {
    std::vector<std::byte> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));

    Result<AudioClip> clip = DecodeVariant(cut);

    ASSERT_TRUE(clip.ok()) << clip.error();
    // Half the bytes of an evenly coded 4 s tone are 2 s; the 0.2 s margin covers headers and the
    // frame that was cut through.
    EXPECT_NEAR(clip.value().Length(), 2.0, 0.2);
}

// Has to format lengths just as the decoder's warning does, with two decimals, because the
// cut-file test searches the log for the exact text.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

struct CutCase {
    const char* label;
    const char* fileName;
    int sndfileFormat;
    double toneSeconds;
    const char* statedLength;  // how the warning names the length the file states
};

class DecodeCutFile : public ::testing::TestWithParam<CutCase> {};

// Keeps 60% of the bytes and expects between 20% and 80% of the tone. The range is wide because
// bytes and seconds need not run in step: headers take their share, and a codec may spend its bits
// unevenly.
TEST_P(DecodeCutFile, DecodesWhatIsThereWithOneWarningSayingHowMuch) {
    const CutCase& c = GetParam();
    TempDir dir;
    ASSERT_TRUE(
        testing::WriteClip(dir / "whole", Tone(440, c.toneSeconds, 44100), c.sndfileFormat));
    std::vector<std::byte> bytes = testing::ReadBytes(dir / "whole");
    bytes.resize(bytes.size() * 6 / 10);
    testing::WriteBytes(dir / c.fileName, bytes);
    LogCapture log;

    Result<AudioClip> clip = DecodeFile(dir / c.fileName);

    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_GT(clip.value().Length(), 0.2 * c.toneSeconds);
    EXPECT_LT(clip.value().Length(), 0.8 * c.toneSeconds);
    // Fatal on purpose: the failure message further down calls Lines().back(), which needs at
    // least one captured line.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    // Built from the length of the clip that came back, so the warning has to agree with what the
    // caller receives. A FLAC decoded to 1.2 s would need "cut.flac is cut short: only the first
    // 1.20 s of its 2.00 s could be decoded".
    const std::string expected = std::string(c.fileName) + " is cut short: only the first " +
                                 Seconds(clip.value().Length()) + c.statedLength +
                                 " could be decoded";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, expected))
        << "expected \"" << expected << "\" in \"" << log.Lines().back().text << "\"";
}

// A cut Ogg has no last page to give its length: libsndfile states 2^63 - 1 frames.
INSTANTIATE_TEST_SUITE_P(Cuts, DecodeCutFile,
                         ::testing::Values(CutCase{"Flac", "cut.flac",
                                                   SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2.0,
                                                   " of its 2.00 s"},
                                           CutCase{"OggWithoutItsLength", "cut.ogg",
                                                   SF_FORMAT_OGG | SF_FORMAT_VORBIS, 10.0, ""}),
                         [](const auto& test) { return std::string(test.param.label); });

// A stereo 48 kHz tone in `sndfileFormat`, its bytes changed by `damage`.
std::vector<std::byte> ToneFileBytes(double seconds, int sndfileFormat,
                                     void (*damage)(std::vector<std::byte>&)) {
    TempDir dir;
    const auto file = dir / "tone";
    if (!testing::WriteClip(file, Tone(440, seconds, 48000, 2), sndfileFormat)) {
        // The ASSERT macros return without a value, so a function that returns bytes has to record
        // the failure this way. The empty vector tells the caller to stop.
        ADD_FAILURE() << "libsndfile cannot write format " << sndfileFormat;
        return {};
    }
    std::vector<std::byte> bytes = testing::ReadBytes(file);
    damage(bytes);
    return bytes;
}

// STREAMINFO's 36-bit total sample count, from bit 4 of byte 21: all ones, 2^36 - 1 frames.
void ClaimFlacFrames(std::vector<std::byte>& bytes) {
    // Only the low four bits of byte 21 belong to the count; the high four are part of the sample
    // size and must survive, hence the OR. The four bytes from 22 to 25 supply the other 32 bits.
    bytes[21] |= std::byte{0x0f};
    std::fill(bytes.begin() + 22, bytes.begin() + 26, std::byte{0xff});
}

// The frame count of the Xing (or Info) header in the first frame: 0x7FFFFFFF.
void ClaimMp3Frames(std::vector<std::byte>& bytes) {
    // The header's offset depends on the MPEG version and channel count, so it is searched for.
    // The bound keeps the tag (4 bytes), the flags (4) and the count (4) inside the buffer.
    for (size_t at = 0; at + 12 < std::min<size_t>(bytes.size(), 200); ++at) {
        const auto tag = std::string(reinterpret_cast<const char*>(bytes.data() + at), 4);
        if (tag != "Xing" && tag != "Info") continue;
        // The flags are big-endian, so their lowest bit, which says that a frame count follows,
        // sits in the last byte, at + 7. The count itself starts at + 8. The ASSERT leaves only
        // this function, but the test is already marked as failed.
        ASSERT_NE(std::to_integer<int>(bytes[at + 7]) & 1, 0) << "the header lists no frame count";
        const std::byte count[] = {std::byte{0x7f}, std::byte{0xff}, std::byte{0xff},
                                   std::byte{0xff}};
        std::copy(std::begin(count), std::end(count), bytes.begin() + static_cast<long>(at + 8));
        return;
    }
    ADD_FAILURE() << "no Xing header in the encoded mp3";
}

// Cut before its last page, libsndfile finds no length and states 2^63 - 1 frames.
void CutOgg(std::vector<std::byte>& bytes) {
    bytes.resize(bytes.size() / 2);
}

// A file that states a false length or none. The damage function edits the encoded bytes in place
// and may shorten them.
struct ClaimCase {
    const char* label;
    int sndfileFormat;
    void (*damage)(std::vector<std::byte>&);
    double toneSeconds;
    double leastSeconds;  // of the tone that the damaged file still holds
};

class DecodeClaimedLength : public ::testing::TestWithParam<ClaimCase> {};

// The length a header states is not memory to reserve: these files of a few kilobytes once made
// room for 30 minutes of audio (691 MB), and under an address-space limit a cut file aborted.
TEST_P(DecodeClaimedLength, ReservesRoomForWhatTheFileHoldsNotWhatItClaims) {
    const ClaimCase& c = GetParam();
    std::vector<std::byte> bytes = ToneFileBytes(c.toneSeconds, c.sndfileFormat, c.damage);
    ASSERT_FALSE(bytes.empty());
    LogCapture log;

    Result<AudioClip> clip = DecodeBytes(bytes, "claim");

    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_GE(clip.value().Length(), c.leastSeconds);
    // A false mp3 frame count also hides where the encoder's padding begins: a frame more.
    EXPECT_LE(clip.value().Length(), c.toneSeconds + 0.03);
    // Checks capacity, not size, since the reservation is what is being limited. Even the whole 10
    // s tone would need only 10 * 48000 * 2 * 4 = 3,840,000 bytes, well below the 16 MiB allowed.
    EXPECT_LT(clip.value().samples.capacity() * sizeof(float), 16u << 20)
        << "bytes reserved for a " << bytes.size() << "-byte file";
}

INSTANTIATE_TEST_SUITE_P(
    Claims, DecodeClaimedLength,
    ::testing::Values(ClaimCase{"FlacOf2To36Frames", SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                                ClaimFlacFrames, 1, 0.99},
                      ClaimCase{"Mp3Of0x7FFFFFFFFrames", kMp3, ClaimMp3Frames, 1, 0.99},
                      ClaimCase{"CutOgg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, CutOgg, 10, 3.5}),
    [](const auto& test) { return std::string(test.param.label); });

// A caller's cap on the decoded floats (an own song's) refuses a file as it decodes, whichever
// decoder reads it.
TEST(DecodeBytes, InputThatDecodesToMoreThanTheCallersCapIsRefused) {
    for (int format : {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, kMp3}) {
        SCOPED_TRACE(format);
        const std::vector<std::byte> bytes =
            ToneFileBytes(3, format, [](std::vector<std::byte>&) {});
        ASSERT_FALSE(bytes.empty());
        LogCapture log;
        // The tone holds 3 * 48000 * 2 = 288,000 floats. The first cap, 384,000, leaves room for
        // it; the second, 96,000, is reached after one second.
        EXPECT_TRUE(DecodeBytes(bytes, "fits", size_t{48000} * 2 * 4).ok());
        Result<AudioClip> refused = DecodeBytes(bytes, "capped", size_t{48000} * 2);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().find("capped decodes to more audio"), std::string::npos)
            << refused.error();
    }
}

// An RF64 header whose 64-bit data size reaches the end of the offset range: libsndfile seeks
// past it, and a seek beyond the range must be refused, not wrap round.
TEST(DecodeBytes, AnRf64SizeAtTheEndOfTheOffsetRangeIsNoFault) {
    // The sizes are one just below the largest signed 64-bit offset, one that turns negative if
    // read as signed, and one smaller than the 8000 bytes of samples that follow.
    for (std::uint64_t dataSize : {0x7ffffffffffffff0ull, 0xffffffffffffffffull, 1000ull}) {
        std::vector<std::byte> bytes;
        auto put = [&bytes](std::uint64_t value, int count) {
            for (int i = 0; i < count; ++i)
                bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xff));
        };
        auto tag = [&bytes](std::string_view text) {
            for (char c : text)
                bytes.push_back(static_cast<std::byte>(c));
        };
        tag("RF64");
        // In RF64 a 32-bit size of all ones means that the real size is in the ds64 chunk. The
        // data chunk below uses the same marker.
        put(0xffffffff, 4);
        tag("WAVEds64");
        put(28, 4);
        // For the all-ones size this sum wraps to 99, which is well defined for unsigned values
        // and gives the parser a RIFF size smaller than its data size.
        put(dataSize + 100, 8);
        put(dataSize, 8);
        put(dataSize / 2, 8);
        put(0, 4);
        tag("fmt ");
        put(16, 4);
        put(1, 2);
        put(1, 2);
        put(22050, 4);
        put(44100, 4);
        put(2, 2);
        put(16, 2);
        tag("data");
        put(0xffffffff, 4);
        for (int i = 0; i < 4000; ++i)
            put(static_cast<std::uint16_t>(i * 7), 2);
        // A trailing chunk whose stated size runs far beyond the end of the file, so skipping it
        // also means a long seek.
        tag("LIST");
        put(0xfffffff0, 4);
        LogCapture log;
        Result<AudioClip> clip = DecodeBytes(bytes, "far.wav");
        // Either outcome passes, an error or a clip. A clip may hold the 4000 samples plus the 8
        // bytes of the LIST header read as four more, hence 4004.
        if (clip.ok()) {
            EXPECT_LE(clip.value().SampleCount(), 4004u);  // the last chunk read as audio
        }
    }
}

// The bytes come from a function, not a stored vector, so they are built only when their test runs
// and not while the cases are registered. expectedProblem needs to be just a part of the error
// text.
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
    // The RIFF header takes 12 bytes and the fmt chunk's own header 8, so 30 bytes end 10 bytes
    // into the 16-byte format description.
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
    // 31 * 60 * 8000 = 14,880,000 frames, one byte each in the file but four in memory as floats.
    silence.samples.assign(static_cast<size_t>(31 * 60 * 8000), 0.0f);
    testing::WriteClip(dir / "x.wav", silence, SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
    return testing::ReadBytes(dir / "x.wav");
}

// A 16-bit 22050 Hz WAV of `frames` frames of a tone, with the fmt chunk's format tag and
// channel count as given (1 and 1 for plain PCM mono).
std::vector<std::byte> WavBytes(uint16_t formatTag, uint16_t channels, uint32_t frames) {
    std::vector<std::byte> bytes;
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xff));
    };
    auto tag = [&](std::string_view text) {
        for (char c : text)
            bytes.push_back(static_cast<std::byte>(c));
    };
    // Always two bytes per frame, whatever channel count is passed in, so a false count or format
    // tag contradicts an otherwise consistent mono file.
    const uint32_t dataBytes = frames * 2;
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk's header make 36. With 4000 frames the field holds 8036.
    put(36 + dataBytes, 4);
    tag("WAVEfmt ");
    put(16, 4);
    put(formatTag, 2);
    put(channels, 2);
    put(22050, 4);
    put(22050 * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    // The sample passes through int16_t first so that negative values keep their two's complement
    // bits when put() takes them apart as unsigned.
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(0.1 * i))), 2);
    return bytes;
}

class DecodeBadFile : public ::testing::TestWithParam<BadFileCase> {};

// The returned error and the log must carry the same text, and only once, so a caller need not log
// it again.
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

// How tightly a case pins the text varies: the damaged WAV cases fix the reason in brackets, while
// random bytes need only "audio", as what they resemble is not worth fixing.
INSTANTIATE_TEST_SUITE_P(
    Damage, DecodeBadFile,
    ::testing::Values(
        BadFileCase{"Empty", "empty.mp3", [] { return std::vector<std::byte>{}; }, "is empty"},
        BadFileCase{"TextRenamedMp3", "notes.mp3",
                    [] { return TextBytes("These are my shopping notes, not a song.\n"); },
                    "not an audio file"},
        BadFileCase{"RandomBytes", "noise.mp3", RandomBytes, "audio"},
        BadFileCase{"WavCutInsideHeader", "cut.wav", WavHeaderOnly, "cut.wav"},
        BadFileCase{"WavOfAnUnknownFormatTag", "tag.wav", [] { return WavBytes(0x1234, 1, 4000); },
                    "is a damaged WAV file (Malformed 'fmt ' chunk.)"},
        BadFileCase{"WavWithoutChannels", "none.wav", [] { return WavBytes(1, 0, 4000); },
                    "is a damaged WAV file (Channel count is zero.)"},
        BadFileCase{"WavWithoutFrames", "nothing.wav", [] { return WavBytes(1, 1, 0); },
                    "holds no sound: the file ends where its audio should begin"},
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

// DecodeFile's error for `path`, from a process that is not root (root may read any file).
std::string ErrorForAnOrdinaryUser(const std::filesystem::path& path) {
    auto decode = [&] {
        LogCapture quiet;
        Result<AudioClip> clip = DecodeFile(path);
        return clip ? std::string("decoded") : clip.error();
    };
    // Without root the permission bits already apply, so the decode can run in this process.
    if (geteuid() != 0) return decode();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group.
        const std::string error = setgid(65534) == 0 && setuid(65534) == 0 ? decode() : "no nobody";
        [[maybe_unused]] ssize_t written = write(pipeEnds[1], error.data(), error.size());
        // _exit skips exit handlers and the flushing of stdio buffers copied from the parent, so
        // the child cannot repeat output or run on into the remaining tests.
        _exit(0);
    }
    // The parent must close its own copy of the write end, or read() would never report the end of
    // the data and the loop below would hang.
    close(pipeEnds[1]);
    std::string error;
    char buffer[512];
    // Reads until the child closes its end, and only then waits for it. Waiting first could block
    // both processes if the text ever filled the pipe.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        error.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return error;
}

TEST(DecodeFile, AFileThatCannotBeOpenedSaysWhy) {
    TempDir dir;
    ASSERT_TRUE(testing::WriteClip(dir / "locked.wav", Tone(440, 0.5, 44100),
                                   SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    std::filesystem::permissions(dir / "locked.wav", std::filesystem::perms::none);
    std::filesystem::create_directory(dir / "folder.wav");
    // A pipe would block a decoder that opened it to read: the open itself must refuse it.
    ASSERT_EQ(mkfifo((dir / "pipe.mp3").c_str(), 0644), 0);
    // The link checks that the file type is taken from the target, since a test of the link itself
    // would not see a pipe.
    std::filesystem::create_symlink(dir / "pipe.mp3", dir / "to-pipe.mp3");
    struct Case {
        std::filesystem::path path;
        std::string expected;
    };
    for (const Case& c : {Case{dir / "locked.wav", "cannot be read: Permission denied"},
                          Case{dir / "folder.wav", "is a folder, not an audio file"},
                          Case{dir / "missing.ogg", "cannot be read: No such file or directory"},
                          Case{dir / "pipe.mp3", "is not a regular file (a pipe)"},
                          Case{dir / "to-pipe.mp3", "is not a regular file (a pipe)"},
                          Case{"/dev/zero", "is not a regular file (a device)"}}) {
        const std::string error = ErrorForAnOrdinaryUser(c.path);
        // Compares the whole message, so path, wording and the system's reason all count.
        EXPECT_EQ(error, "audio file " + c.path.string() + " " + c.expected);
    }
}

TEST(DecodeFile, NanSamplesBecomeSilence) {
    TempDir dir;
    AudioClip clip = Tone(440, 0.1, 44100);
    clip.samples[10] = std::numeric_limits<float>::quiet_NaN();
    clip.samples[11] = 7.0f;
    // The file has to be float: integer PCM can hold neither NaN nor a value beyond full scale. It
    // is also lossless, so the samples keep their places; NaN must come back as 0 and 7.0 be
    // clamped to 1.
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
    // The queue and the variables the callback writes to are declared outside the job's block
    // because the callback runs after the job is gone.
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

    // The job has already been destroyed here, yet exactly one completion must be waiting: its
    // destructor may neither drop the result nor return before it is queued.
    EXPECT_EQ(queue.Drain(), 1u);

    ASSERT_TRUE(delivered.has_value());
    ASSERT_TRUE(delivered->ok());
    // 0.5 s at 44100 Hz is 22050 frames.
    EXPECT_EQ(delivered->value().SampleCount(), 22050u);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

// A failed decode has to reach the callback the same way, or a caller waiting for its clip would
// never hear back.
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
