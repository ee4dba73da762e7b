#pragma once
// Never unlocked by itself: the gallery's watch-ad button unlocks the painting.

#include "progression/gallery/painting_progress.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

class PaintingsProgresADS : public PaintingProgress {
  public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> textComplit;
    bool watchADS = false;
    bool comlit = false;  // never read

    std::string GetAchievementMessage(float neededValue) override;
    // Button handler of a hand-placed condition: marks it done once.
    void UnlocPainting();
};
