#pragma once
// The menu's painting-unlocked popup: the progression store's unlock notification shows it
// with the new painting (not before the first run has been played: the first launch starts the
// tutorial song under its overlay); "Select" opens the song list with that painting chosen, as a
// tap on it in the gallery does.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/texture2d.h"
#include "platform/ui/image.h"

#include <memory>

class Gallery;
class GalleryLayerChanger;
class ShowActualArt;

class PopUpManager : public engine::Component {
  public:
    int layer = 0;  // not used
    engine::Ref<engine::GameObject> popUp;
    engine::Ref<engine::ui::Image> unlockImage;
    engine::Ref<GalleryLayerChanger> galleryLayerChanger;
    engine::Ref<ShowActualArt> showActualArt;
    engine::Ref<Gallery> gallery;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowePopUp(const std::shared_ptr<engine::Texture2D>& artTexture);
    void HaidPopUp();
    void SelectImage();

  private:
    int unlocked_ = -1;
};
