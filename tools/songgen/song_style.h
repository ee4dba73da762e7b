#pragma once
// What the composer is told about one song: tempo, key, instruments, groove and form.

#include <cstdint>
#include <string>
#include <vector>

namespace tools::songgen {

enum class Mode { Major, Minor, Dorian, Mixolydian };

// The accompaniment's rhythm family: bass figure, comping figure and drum kit pattern.
enum class Groove { Ballad, Pop, Electro, Waltz, Calypso, Taiko, Funk, Lullaby };

enum class SectionKind { Intro, Verse, Chorus, Bridge, Outro };

struct Instrument {
    std::string name;  // the MIDI track name
    int program = 0;   // General MIDI program, 0-based
};

struct SectionPlan {
    SectionKind kind;
    int bars;
};

struct SongStyle {
    std::string title;     // catalogue name and song-data title
    std::string fileName;  // note file and audio base name
    uint64_t seed = 0;
    int beatsPerMinute = 120;
    int beatsPerBar = 4;
    int tonic = 60;  // MIDI key of the tonic in the accompaniment's octave
    Mode mode = Mode::Major;
    Groove groove = Groove::Pop;
    Instrument lead;
    int leadTonic = 72;  // the lead's tonic key; the melody spans ten scale steps above it
    // Mix balance, set from solo renders of lead and band: the lead's channel volume
    // (controller 7) and a factor on every accompaniment channel's volume. The lead should
    // sound about 10 dB above the band.
    int leadVolume = 127;
    double bandVolumeScale = 1.0;
    Instrument pad;
    Instrument bass;
    Instrument comp;
    std::vector<SectionPlan> form;
    // One chord per bar, as 0-based scale degrees, cycled through each section.
    std::vector<int> verseChords;
    std::vector<int> chorusChords;
    std::vector<int> bridgeChords;
    // Tutorial songs drop every second note: each batted note gets an audible pickup before it.
    bool pickupPairs = false;
};

}  // namespace tools::songgen
