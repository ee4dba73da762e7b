#pragma once
// The gallery layer's hook on scene loads and the unlock bubble (which shows nothing yet).

#include "platform/engine/component.h"

class GalleryLayerChanger;

class CheckProgresOnScenLoad : public engine::Component {
  public:
    engine::Ref<engine::GameObject> bubbleUnlock;  // not used

    void OnEnable() override;
    void OnDisable() override;

    void TriggerChangeLayer();
    void ShowBubbleUnlock() {}
    void HideBubbleUnlock() {}

  private:
    engine::Ref<GalleryLayerChanger> layerChanger_;
    int sceneLoaded_ = -1;
    int bubbleShow_ = -1;
};
