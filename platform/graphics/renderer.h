#pragma once
// Base of everything drawn in the world. A renderer is drawn while it is enabled on an active
// object. Its material is shared (sharedMaterial) until code asks for material(), which gives
// the renderer a copy of its own, so one drop's colour change never repaints its siblings.

#include "platform/engine/component.h"
#include "platform/graphics/material.h"

#include <memory>

namespace engine {

class Renderer : public Component {
  public:
    std::shared_ptr<Material> sharedMaterial;
    // Higher draws later. Among opaque meshes too: a backdrop given a higher order than the set
    // in front of it is drawn after it, so its hidden pixels are never shaded.
    int sortingOrder = 0;

    // This renderer's own copy of its material, made on first use.
    Material& material();
    bool isVisible() const { return isActiveAndEnabled(); }

  protected:
    // The material a renderer of this kind starts with when none is set.
    virtual std::shared_ptr<Material> MakeDefaultMaterial() const;

  private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
