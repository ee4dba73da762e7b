// make_bench_song: the benchmarks' long song, made at build time from a built-in song: its audio
// repeated to SECONDS and written as an mp3 of KBITS kbit/s (192 unless given), the kind of file
// a player imports.
//
//   make_bench_song SOURCE SECONDS OUT.mp3 [KBITS]

#include "platform/audio/decoder.h"

#include <sndfile.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// libsndfile maps a constant bit rate onto 0 (320 kbit/s) .. 1 (32 kbit/s).
double CompressionFor(double kbits) {
    // Falls linearly as the rate rises: 192 kbit/s gives 128 / 288, about 0.44. The result stays
    // within 0 to 1 only for rates of 32 to 320, which main checks.
    return (320.0 - kbits) / (320.0 - 32.0);
}

// The clip must hold samples: with an empty one each pass would add nothing and the loop would not
// end. main refuses such a clip first.
std::vector<float> Repeated(const engine::audio::AudioClip& clip, double seconds) {
    // The cast drops a part frame before the channels are multiplied in, so the result ends on a
    // whole frame: 1.5 s of 44100 Hz stereo is 66150 frames, 132300 samples.
    const size_t wanted =
        static_cast<size_t>(seconds * clip.frequency) * static_cast<size_t>(clip.channels);
    std::vector<float> samples;
    samples.reserve(wanted);
    while (samples.size() < wanted) {
        // The last copy is cut to what is still wanted: a 100 s clip stretched to 250 s goes in
        // twice whole, then half.
        const size_t take = std::min(clip.samples.size(), wanted - samples.size());
        samples.insert(samples.end(), clip.samples.begin(),
                       clip.samples.begin() + static_cast<std::ptrdiff_t>(take));
    }
    return samples;
}

bool WriteMp3(const std::string& path, const engine::audio::AudioClip& clip,
              const std::vector<float>& samples, double kbits) {
    SF_INFO info{};
    info.samplerate = clip.frequency;
    info.channels = clip.channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::fprintf(stderr, "make_bench_song: %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    int mode = SF_BITRATE_MODE_CONSTANT;
    double compression = CompressionFor(kbits);
    // Both settings must reach the encoder before the first samples are written.
    sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof(mode));
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof(compression));
    const auto frames =
        static_cast<sf_count_t>(samples.size() / static_cast<size_t>(clip.channels));
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    if (!written)
        std::fprintf(stderr, "make_bench_song: %s: %s\n", path.c_str(), sf_strerror(file));
    // The close comes first in the condition so that it also runs after a short write; a failed
    // close counts as a failed file.
    return sf_close(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    const double kbits = argc == 5 ? std::atof(argv[4]) : 192;
    // The count is tested before argv[2] is read. atof gives 0 for text that is no number, which
    // both range checks refuse.
    if ((argc != 4 && argc != 5) || std::atof(argv[2]) <= 0 || kbits < 32 || kbits > 320) {
        std::fprintf(stderr, "usage: make_bench_song SOURCE SECONDS OUT.mp3 [KBITS 32-320]\n");
        return 2;
    }
    auto clip = engine::audio::DecodeFile(argv[1]);
    if (!clip || clip.value().samples.empty()) {
        std::fprintf(stderr, "make_bench_song: %s: %s\n", argv[1],
                     clip ? "no audio" : clip.error().c_str());
        return 1;
    }
    const std::vector<float> samples = Repeated(clip.value(), std::atof(argv[2]));
    if (!WriteMp3(argv[3], clip.value(), samples, kbits)) {
        // A partly written file must not be left behind to pass for a finished song.
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
