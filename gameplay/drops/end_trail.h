#pragma once
// Switches a trail off once its object hits something solid.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/graphics/trail_renderer.h"

class EndTrail : public engine::Component {
  public:
    engine::Ref<engine::TrailRenderer> trailRenderer;

    void OnCollisionEnter(engine::Collider&) override {
        if (trailRenderer) trailRenderer->SetEnabled(false);
    }
};
