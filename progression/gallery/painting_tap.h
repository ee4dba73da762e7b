#pragma once
// On the menu camera: a release of the pointer over a painting's picture is a tap on that
// painting (GalleryPainting::SelectImage decides whether it was short enough). A release over
// the screens' controls belongs to them.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class GalleryPainting;

class PaintingTap : public engine::Component {
  public:
    void Update() override;
};

namespace painting_tap {

// The painting whose picture the main camera sees nearest at `screenPoint`, or null.
GalleryPainting* PaintingAt(engine::Engine& engine, engine::Vector2 screenPoint);

}  // namespace painting_tap
