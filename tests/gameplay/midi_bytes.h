#pragma once
// Note files for tests: Standard MIDI File bytes written by hand.

#include <cstdint>
#include <vector>

namespace gameplay_test {

// A single-track MIDI file with `count` quarter notes at 120 bpm: note i sounds at i / 2 s.
inline std::vector<std::uint8_t> QuarterNotes(int count) {
    std::vector<std::uint8_t> track;
    for (int i = 0; i < count; ++i) {
        // Delta times: 0 before the first note-on, then 240 ticks (0x81 0x70) after each off.
        if (i == 0) {
            track.push_back(0x00);
        } else {
            track.insert(track.end(), {0x81, 0x70});
        }
        track.insert(track.end(), {0x90, 0x3C, 0x64});
        const std::uint8_t off[] = {0x81, 0x70, 0x80, 0x3C, 0x00};  // 240 ticks after the on
        track.insert(track.end(), off, off + 5);
    }
    const std::uint8_t end[] = {0x00, 0xFF, 0x2F, 0x00};
    track.insert(track.end(), end, end + 4);
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd',  0,    0,   0,   6,   0,
                                      0,   0,   1,   0x01, 0xE0, 'M', 'T', 'r', 'k'};
    const auto size = static_cast<std::uint32_t>(track.size());
    for (int shift : {24, 16, 8, 0})
        file.push_back(static_cast<std::uint8_t>(size >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

}  // namespace gameplay_test
