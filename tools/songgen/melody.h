#pragma once
// The lead line: the notes the player bats, so its density is what a casual player can follow
// (one grid step of at least a quarter second between notes) and its phrases repeat the way
// songs do: a repeated section sings its melody again.

#include <vector>

#include "tools/common/rng.h"
#include "tools/songgen/composition.h"

namespace tools::songgen {

std::vector<Note> ComposeLead(const SongStyle& style, const std::vector<Section>& sections,
                              const std::vector<int>& chordsPerBar, Rng& rng);

// Ticks between possible lead onsets: an eighth note while that is at least 0.25 s long,
// otherwise a quarter note.
uint32_t LeadGridTicks(int beatsPerMinute);

}  // namespace tools::songgen
