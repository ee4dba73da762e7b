#pragma once
// Base of the six painting unlock conditions. A condition component sits on a gallery
// painting's object; the painting's status update asks it, with the painting's needed value,
// whether the painting is unlocked, how full its locked bar is and what its locked label says.

#include "platform/engine/component.h"

#include <string>

class PaintingProgress : public engine::Component {
  public:
    virtual bool CheckIfUnlocked(float unlockValue);
    // The locked bar's fraction; above 1 is shown full.
    virtual float GetCompletionProcessForUnfinishedPainting(float value);
    virtual std::string GetAchievementMessage(float neededValue);
};

namespace painting_progress {

// count / needed, or 0 when either is 0: the bar of a condition that counts something.
float CountFill(int count, float needed);
// A needed value as the messages write it: a whole number in decimal.
std::string Whole(float value);
// How many paintings are completed, from the "CompletedArts" list.
int CompletedPaintings();

}  // namespace painting_progress
