#pragma once
// Unlocked once the needed number of paintings is unlocked.

#include "progression/gallery/painting_progress.h"

class PaintingsProgresUnlockArts : public PaintingProgress {
  public:
    int unlockValue = 0;  // unused: the needed value comes with each call

    bool CheckIfUnlocked(float needed) override;
    float GetCompletionProcessForUnfinishedPainting(float value) override;
    std::string GetAchievementMessage(float neededValue) override;
};
