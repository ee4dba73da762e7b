/*
 * Picks a chord progression for each section and spreads it over the section's bars. The result is
 * one list indexed by song bar, whose last entry is forced to the tonic.
 */
#include "tools/songgen/harmony.h"

#include <cassert>

namespace tools::songgen {

// Returns a reference into `style`, so the style must outlive its use.
const std::vector<int>& ProgressionOf(const SongStyle& style, SectionKind kind) {
    switch (kind) {
        case SectionKind::Chorus:
            return style.chorusChords;
        case SectionKind::Bridge:
            return style.bridgeChords;
        case SectionKind::Intro:
        case SectionKind::Verse:
        case SectionKind::Outro:
            return style.verseChords;
    }
    return style.verseChords;
}

std::vector<int> ChordsPerBar(const SongStyle& style, const std::vector<Section>& sections) {
    std::vector<int> chords;
    for (const Section& section : sections) {
        const std::vector<int>& progression = ProgressionOf(style, section.kind);
        // The modulo below divides by this size.
        assert(!progression.empty() && "every section kind of a song needs a chord progression");
        for (int bar = 0; bar < section.bars; ++bar) {
            // Counting from the section's own first bar, four chords over six bars run 0, 1, 2, 3,
            // 0, 1.
            chords.push_back(progression[static_cast<size_t>(bar) % progression.size()]);
        }
    }
    // The song ends on the tonic whatever the progression does.
    if (!chords.empty()) chords.back() = 0;
    return chords;
}

}  // namespace tools::songgen
