#pragma once
// An entrance between two galleries: once, a second after the scene starts, it counts how many
// of its paintings meet their conditions; at passThreshold of them it opens (the camera may pass
// its stop), otherwise its label says how many more are needed.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"

#include <vector>

class PaintingPrefab;
class WorldFillBar;

class GalleryEntrance : public engine::Component {
  public:
    static constexpr float kCheckDelay = 1;

    float passThreshold = 0.7f;
    engine::Ref<WorldFillBar> progress;
    std::vector<engine::Ref<PaintingPrefab>> paintingPrefab;
    engine::Ref<engine::ui::Text> announceText;
    engine::Ref<engine::Transform> thresholdArrow;
    engine::Ref<engine::GameObject> cameraStop;
    bool galleryOpen = false;

    void Start() override;
    void CheckIfThresholdPassed();
    bool CheckIfGalleryOpen() const { return galleryOpen; }
};
