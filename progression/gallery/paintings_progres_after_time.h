#pragma once
// Unlocked once the player has played on the needed number of days.

#include "progression/gallery/painting_progress.h"

class PaintingsProgresAfterTime : public PaintingProgress {
  public:
    int unlockValue = 0;  // unused: the needed value comes with each call

    bool CheckIfUnlocked(float needed) override;
    float GetCompletionProcessForUnfinishedPainting(float value) override;
    std::string GetAchievementMessage(float neededValue) override;
};
