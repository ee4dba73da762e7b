#pragma once
// Scales, triads and key signatures, on MIDI key numbers.

#include <array>
#include <vector>

#include "tools/songgen/song_style.h"

namespace tools::songgen {

// The MIDI key of scale step `step` above `tonic` (negative steps go down).
int ScaleKey(int tonic, Mode mode, int step);

// The triad on 0-based `degree`, root at or above `low`, as three MIDI keys.
std::array<int, 3> Triad(int tonic, Mode mode, int degree, int low);

// Whether `step` (relative to the tonic) is a tone of the triad on `degree`.
bool IsChordTone(int step, int degree);

// Key-signature fifths (negative = flats) and the minor flag for the conductor track.
struct KeySignature {
    int fifths;
    bool minor;
};
KeySignature KeySignatureOf(int tonic, Mode mode);

}  // namespace tools::songgen
