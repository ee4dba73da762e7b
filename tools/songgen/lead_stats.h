#pragma once
// Figures of the notes a player bats, to check a song suits a casual player.

#include <vector>

#include "tools/songgen/composition.h"

namespace tools::songgen {

// The lead notes that become drops: all of them, or every second one for a song whose note
// file is played at half density (name containing "Orbix"), the first one dropped.
std::vector<Note> BattedNotes(const Composition& song);

struct SectionRate {
    SectionKind kind;
    double notesPerSecond;
};

struct LeadStats {
    int notes = 0;
    double notesPerSecond = 0;  // over the span from the first to the last batted note
    double shortestGapSeconds = 0;
    std::vector<SectionRate> sections;
};

LeadStats MeasureLead(const Composition& song);

}  // namespace tools::songgen
