#pragma once
// The game scene's small scripts: a reload button, a painting's id from its picture, a trigger
// logger and the ending's fade trigger.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"

#include <string>

// Click: loads the current scene again.
class ResetScene : public engine::Component {
  public:
    void OnClick();
};

// At start `Id` becomes the name of its painting's picture.
class TestObject : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> painting;
    std::string Id;

    void Start() override;
};

// Logs the name of whatever enters its trigger volume.
class CollisionChecker : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

// FadeOutOnEndGame() sets the animator trigger "FadeOut".
class FadeOut : public engine::Component {
  public:
    engine::Ref<engine::anim::Animator> animator;  // none: the one on the same object

    void FadeOutOnEndGame();
};
