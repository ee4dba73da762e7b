#pragma once
// The parent of a group of dancers: names the dances they choose from, each the name of a state
// in the dancers' animators.

#include "platform/engine/component.h"

#include <string>
#include <vector>

class DancingHumansController : public engine::Component {
  public:
    std::vector<std::string> allDances;  // at least one

    const std::vector<std::string>& GetAllDanceMoves() const { return allDances; }
};
