/*
 * Converts scale steps, counted from 0 at the tonic, into MIDI keys, and builds triads and key
 * signatures from them. Chords go through ScaleKey, so melody and harmony given the same tonic and
 * mode share one scale.
 */
#include "tools/songgen/music_theory.h"

namespace tools::songgen {
namespace {

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kMixolydian{0, 2, 4, 5, 7, 9, 10};

const std::array<int, 7>& Intervals(Mode mode) {
    switch (mode) {
        case Mode::Major:
            return kMajor;
        case Mode::Minor:
            return kMinor;
        case Mode::Dorian:
            return kDorian;
        case Mode::Mixolydian:
            return kMixolydian;
    }
    return kMajor;
}

// Rounds down where C++ division rounds toward zero, for positive b. Step -1 gives octave -1 and
// remainder 6, so in C major from 60 it lands on 60 - 12 + 11 = 59.
int FloorDiv(int a, int b) {
    return (a >= 0) ? a / b : -((-a + b - 1) / b);
}
int Mod(int a, int b) {
    return a - b * FloorDiv(a, b);
}

}  // namespace

int ScaleKey(int tonic, Mode mode, int step) {
    return tonic + 12 * FloorDiv(step, 7) + Intervals(mode)[static_cast<size_t>(Mod(step, 7))];
}

// Shifts the whole chord by octaves until the root lies in low..low+11. Degree 4 of C major (tonic
// 60) with low 48 moves from 67 to 55, giving 55, 59, 62.
std::array<int, 3> Triad(int tonic, Mode mode, int degree, int low) {
    int root = ScaleKey(tonic, mode, degree);
    while (root < low)
        root += 12;
    while (root - 12 >= low)
        root -= 12;
    int octaveShift = root - ScaleKey(tonic, mode, degree);
    return {root, ScaleKey(tonic, mode, degree + 2) + octaveShift,
            ScaleKey(tonic, mode, degree + 4) + octaveShift};
}

bool IsChordTone(int step, int degree) {
    int relative = Mod(step - degree, 7);
    return relative == 0 || relative == 2 || relative == 4;
}

KeySignature KeySignatureOf(int tonic, Mode mode) {
    // The major key that shares the mode's notes, then its place on the circle of fifths.
    int offset = 0;
    switch (mode) {
        case Mode::Major:
            offset = 0;
            break;
        case Mode::Minor:
            offset = 3;
            break;
        case Mode::Dorian:
            offset = -2;
            break;
        case Mode::Mixolydian:
            offset = 5;
            break;
    }
    // A minor: 57 + 3 = 60, pitch class 0, no sharps or flats.
    int pitchClass = Mod(tonic + offset, 12);
    // Fifths for C, Db, D, Eb, E, F, F#, G, Ab, A, Bb, B (flat spellings where common).
    constexpr std::array<int, 12> kFifths{0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
    return {kFifths[static_cast<size_t>(pitchClass)], mode == Mode::Minor};
}

}  // namespace tools::songgen
