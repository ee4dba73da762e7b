#pragma once
// The run's count of batted and missed drops and its combo: the drops batted in a row since the
// last miss. A miss breaks the combo; a new run (its first note) starts the count again.

#include "platform/engine/component.h"
#include "platform/engine/event.h"

class RhytmizationManager;
class PathManager;
class MissShotCather;

class RunTally : public engine::Component {
  public:
    int hits = 0;
    int misses = 0;
    int combo = 0;
    int bestCombo = 0;
    engine::Event<int> comboBroken;  // the combo a miss ended, when there was one

    // Subscribes to the scene's launches, bats and counted misses; call once at scene build.
    void Watch(RhytmizationManager& driver, PathManager& paths, MissShotCather& catcher);

    void Batted();
    void Missed();
    void Restart();
};
