#pragma once
// The chord of every bar: each section cycles its progression from its first bar, so a
// repeated section has the same harmony and can repeat its melody.

#include <vector>

#include "tools/songgen/composition.h"

namespace tools::songgen {

const std::vector<int>& ProgressionOf(const SongStyle& style, SectionKind kind);

// One 0-based scale degree per bar of the song.
std::vector<int> ChordsPerBar(const SongStyle& style, const std::vector<Section>& sections);

}  // namespace tools::songgen
