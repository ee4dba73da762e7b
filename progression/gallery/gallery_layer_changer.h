#pragma once
// Raises the gallery's canvas over the menu screens, or lowers it under them.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

class GalleryLayerChanger : public engine::Component {
  public:
    static constexpr int kShown = 3;
    static constexpr int kHidden = -2;

    int layer = kHidden;
    engine::Ref<engine::GameObject> gallery;  // carries a canvas

    void ShoweGallery() { SetLayer(kShown); }
    void HideGallery() { SetLayer(kHidden); }

  private:
    void SetLayer(int value);
};
