// Feeds arbitrary bytes to the audio decoders: they must return a clip or an error, never crash,
// hang or read out of bounds.
//   LSAN_OPTIONS=suppressions=fuzz/audio_decode_fuzz.lsan.supp \
//       build/fuzz/fuzz/audio_decode_fuzz -max_total_time=600 CORPUS_DIR

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/decoder.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;  // the decoders log one line per bad input; keep the run readable
    auto bytes = std::span(reinterpret_cast<const std::byte*>(data), size);
    engine::Result<engine::audio::AudioClip> clip = engine::audio::DecodeBytes(bytes, "fuzz-input");
    if (clip.ok()) {
        const auto& value = clip.value();
        // A returned clip must be usable as it is: a supported layout and whole frames.
        if (value.channels < 1 || value.channels > 2 ||
            value.samples.size() % value.channels != 0) {
            __builtin_trap();
        }
    }
    return 0;
}
