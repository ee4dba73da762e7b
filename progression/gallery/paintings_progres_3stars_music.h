#pragma once
// Unlocked by songs with three stars; its bar and label count completed paintings instead.

#include "progression/gallery/painting_progress.h"

class PaintingsProgres3StarsMusic : public PaintingProgress {
  public:
    bool CheckIfUnlocked(float needed) override;
    float GetCompletionProcessForUnfinishedPainting(float value) override;
    std::string GetAchievementMessage(float neededValue) override;
};
