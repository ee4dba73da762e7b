#pragma once
// The paddle from the keyboard or a gamepad: ←/→ (A/D in the window) and the d-pad or left stick
// move it a lane a press, with a short glide; holding keeps it moving a lane at a time. Read at
// every fixed step's moment, like the finger, so a press inside a long frame moves the paddle
// from that moment on. A press under the touch hint starts the life as a touch does. The paddle
// keeps the pose the keys leave, so a drag afterwards goes on from there.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class PaddleController;
class TutManager;

class PaddleKeys : public engine::Component {
  public:
    static constexpr int kLanes = 12;
    static constexpr float kGlideLanesPerSecond = 100;  // the whole table in about 0.1 s
    static constexpr double kRepeatDelay = 0.2;         // held this long, it starts repeating
    static constexpr double kRepeatEvery = 0.05;        // then a lane this often

    engine::Ref<PaddleController> paddle;
    engine::Ref<TutManager> tutManager;

    void FixedUpdate() override;
    void Update() override;

    int targetLane() const { return targetLane_; }

  private:
    // Takes the presses and held repeats up to `moment` (unscaled), then glides the pose to the
    // scaled time `now`.
    void ReadUpTo(double moment);
    void GlideTo(double now);
    int Direction(int presses, bool heldLeft, bool heldRight, double moment);

    bool steering_ = false;  // the keys have moved the paddle since it was last dragged
    int targetLane_ = 0;
    float pose_ = 0.5f;
    double readUpTo_ = 0;  // unscaled: presses up to here are taken
    double placedAt_ = 0;  // scaled: the pose glided up to here
    int heldDirection_ = 0;
    double heldSince_ = 0, lastRepeat_ = 0;
};
