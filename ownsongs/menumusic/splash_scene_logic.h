#pragma once
// The splash scene's start: `scene` (what follows the splash) is activated 2 s after the start,
// at a target of 60 frames a second. The desktop window keeps the shape the player gave it.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class SplashSceneLogic : public engine::Component {
  public:
    static constexpr float kStartDelay = 2;
    engine::Ref<engine::GameObject> scene;

    void Start() override;
    void StartScene();
};
