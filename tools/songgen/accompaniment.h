#pragma once
// The parts the player hears but does not bat: pad, bass, comping instrument and drums, each
// well below the lead in volume and velocity so the lead stays on top of the mix.

#include <vector>

#include "tools/common/rng.h"
#include "tools/songgen/composition.h"

namespace tools::songgen {

std::vector<Part> ComposeAccompaniment(const SongStyle& style, const std::vector<Section>& sections,
                                       const std::vector<int>& chordsPerBar, Rng& rng);

}  // namespace tools::songgen
