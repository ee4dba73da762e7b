#pragma once
// One painting on the gallery's walls: shows its picture (grey while not completed, hidden
// behind the locked image while its condition fails), its bar (the last run's completion, or the
// condition's progress while locked) and the condition's message; unlocks itself in the
// progression store the first time its status finds the condition met. A tap on an unlocked
// painting opens the main menu with it selected; on a locked one it shows its hint.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/text.h"
#include "progression/gallery/paintings_data.h"

#include <memory>
#include <string>

class Gallery;
class PaintingProgress;
class WorldFillBar;
class WorldImage;

class GalleryPainting : public engine::Component {
  public:
    static constexpr float kHintSeconds = 6;

    std::shared_ptr<engine::Sprite> picture;
    std::shared_ptr<engine::Sprite> lockedPainting;
    float unlockValue = 0;
    engine::Ref<WorldImage> imageToShow;
    engine::Ref<engine::ui::Text> conditionToShow;
    std::string conditionInfo;
    std::shared_ptr<engine::Material> blackAndWhite;
    engine::Ref<PaintingProgress> unlockCondition;
    engine::Ref<WorldFillBar> progress;
    engine::Ref<WorldFillBar> progressGlow;
    engine::Ref<Gallery> gallery;
    engine::Ref<engine::anim::Animator> hintAnimation;
    bool hintShowed = false;
    engine::Ref<engine::GameObject> tutorialIfAble;
    // The white cover over a painting that is not completed, scratched open as far as its
    // last run got (null: none). Not a field the selection reads.
    engine::Ref<WorldImage> cover;

    void Start() override;

    void UpdatePaintingInfo(float unlockV, std::shared_ptr<engine::Sprite> paintImage,
                            const PaintingsInfos& info);
    void CheckAndUpdatePaintingStatus();
    bool CheckIfUnlocked();
    bool CheckIfCompleted() const;
    std::string GetPictureName() const;

    void SelectImage();
    void SaveTutorialIfAble();
    void HideHint();

  private:
    void ShowLocked();
    void ShowCover(float completion);
    void ToggleHint();
};

namespace gallery_painting {

// Adds to `object` the condition component of `type`; nothing for any other value.
void AttachCondition(engine::GameObject& object, PaintingsData::ProgressType type);

}  // namespace gallery_painting
