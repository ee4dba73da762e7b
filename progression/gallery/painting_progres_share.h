#pragma once
// Unlocked once the player has shared a painting (the share button stores kSharedEntry in the
// general app information).

#include "progression/gallery/painting_progress.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

class PaintingProgresShare : public PaintingProgress {
  public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> textComplit;
    bool share = false;
    bool comlit = false;  // never read

    static constexpr const char* kSharedEntry = "SharedPainting";

    bool CheckIfUnlocked(float needed) override;
    std::string GetAchievementMessage(float neededValue) override;
    // Button handler of a hand-placed condition: marks it done.
    void UnlocPainting();
};
