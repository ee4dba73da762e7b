#pragma once
// Dresses the run's paddle in the current skin at game-scene start and makes the skin's income
// the run's gold (and the paddle's skin holder names it). A stored skin the data does not know
// (none chosen yet: the shop was never opened) falls back to the first, the free starting skin, so
// the paddle is never bare.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "progression/skins/skins_data.h"

#include <memory>

class PaddleSkinController : public engine::Component {
  public:
    std::shared_ptr<const SkinsData> skinsData;
    engine::Ref<engine::Transform> paddleTransform;

    void Start() override { SetupCurrentSkin(); }
    void SetupCurrentSkin();
};
