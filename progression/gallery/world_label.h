#pragma once
// A screen-space UI element that stands over a point of the 3D gallery: each frame it moves to
// where the main camera sees its anchor and scales with the anchor's distance (and the anchor's
// own scale, so an animated anchor grows and shrinks it), never below minScale, so what it says
// stays readable; it fades out over the last quarter of maxDistance instead of shrinking into
// its neighbours. It hides while the anchor is inactive, behind the camera or farther than
// maxDistance. Its rect is anchored to the canvas's
// bottom-left corner.

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

class WorldLabel : public engine::Component {
  public:
    engine::Ref<engine::Transform> anchor;
    float referenceDistance = 6;  // at this distance the element has its authored size
    float maxDistance = 28;
    float minScale = 0.7f;
    float maxScale = 1.4f;

    void LateUpdate() override;

  private:
    void SetShown(float alpha);
};
