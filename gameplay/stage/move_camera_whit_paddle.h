#pragma once
// A simpler follower than CameraMenager: while its object's local x stands at or beyond a limit
// it moves to (the paddle's pose time - 0.4, y, z) times speed. With the limits around where
// the object starts it stays put until it is pushed past one.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class PaddleController;

class MoveCameraWhitPaddle : public engine::Component {
  public:
    engine::Ref<PaddleController> paddleLogic;
    float speed = 1;
    float min = -3;
    float max = 3;

    void Update() override;
};
