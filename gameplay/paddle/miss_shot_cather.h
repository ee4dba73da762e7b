#pragma once
// The miss volume behind the paddle: counts the drops that got past it and ends the life after
// `lives` of them.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

class SplashManager;
namespace Kivomar::Framework {
class GameStateManager;
}

class MissShotCather : public engine::Component {
  public:
    static constexpr float kDeathDelay = 0.1f;

    float missBall = 0;
    int lives = 3;
    engine::Ref<SplashManager> restart;
    engine::Ref<Kivomar::Framework::GameStateManager> gameStateManager;
    engine::Event<> missCounted;  // every counted miss, for measurements

    void OnTriggerEnter(engine::Collider& other) override;
    void DelayOnLose();
    void RestarScalSplash();
};
