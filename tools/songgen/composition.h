#pragma once
// A composed song: the lead line the player bats, the accompaniment, and the form, on a grid
// of MIDI ticks. `Compose` is deterministic: the same style gives the same composition.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/songgen/song_style.h"

namespace tools::songgen {

constexpr int kTicksPerQuarter = 480;

struct Note {
    uint32_t tick;
    uint32_t length;
    int key;
    int velocity;
};

struct Part {
    Instrument instrument;
    int channel = 0;
    int volume = 100;  // channel volume (controller 7)
    int reverb = 40;   // reverb send (controller 91)
    std::vector<Note> notes;
};

struct Section {
    SectionKind kind;
    int firstBar;
    int bars;
};

struct Composition {
    SongStyle style;
    Part lead;
    std::vector<Part> accompaniment;
    std::vector<Section> sections;
    uint32_t endTick = 0;  // the end of the last bar plus a tail for the release and reverb

    uint32_t TicksPerBar() const {
        return static_cast<uint32_t>(style.beatsPerBar * kTicksPerQuarter);
    }
    double SecondsAt(uint32_t tick) const;
    double Seconds() const { return SecondsAt(endTick); }
};

Composition Compose(const SongStyle& style);

// The note file: conductor track (title, tempo, metre, key), the "Easy" tab track holding
// exactly the lead's notes (the drops), then the lead and every accompaniment part as tracks
// named after their instruments.
std::vector<uint8_t> EncodeNoteFile(const Composition& composition);

// What the synthesiser plays: the note file without its tab track, which only marks drops and
// would double the lead.
std::vector<uint8_t> EncodeRenderFile(const Composition& composition);

const char* SectionName(SectionKind kind);

}  // namespace tools::songgen
