#pragma once
// The menu's painting-unlocked popup: the progression store's unlock notification shows it
// with the new painting; its button makes that painting the selected one.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/texture2d.h"
#include "platform/ui/image.h"

#include <memory>

class GalleryLayerChanger;
class ShowActualArt;

class PopUpManager : public engine::Component {
  public:
    int layer = 0;  // not used
    engine::Ref<engine::GameObject> popUp;
    engine::Ref<engine::ui::Image> unlockImage;
    engine::Ref<GalleryLayerChanger> galleryLayerChanger;
    engine::Ref<ShowActualArt> showActualArt;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowePopUp(const std::shared_ptr<engine::Texture2D>& artTexture);
    void HaidPopUp();
    void SelectImage();

  private:
    int unlocked_ = -1;
};
