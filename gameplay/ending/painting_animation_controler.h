/*
 * Declares the two halves of the ending: one controller for the camera and result panel, and one
 * that starts it, holds the animator flags and uncovers the painting. The second reaches the first
 * through pivtorCamera and skips the camera part when that is unset.
 */
#pragma once
// The ending sequence: the camera's ending animation, the result panel, and the painting
// uncovered half a second (scaled) later.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/canvas.h"

#include <string>
#include <vector>

class PaintOnCanvas;

class EndingCameraPivorController : public engine::Component {
  public:
    engine::Ref<engine::anim::Animator> animator;
    // Its object may also carry a Canvas, which is enabled just before the animation plays.
    engine::Ref<engine::anim::Animator> resultScreen;
    // Hidden once the result panel has been started.
    engine::Ref<engine::GameObject> eventCanvas;

    void PlayEndingAnimation();

  private:
    engine::Routine ShowResultAnimations();
};

class PaintingAnimationControler : public engine::Component {
  public:
    static constexpr float kFillDelay = 0.5f;
    engine::Ref<engine::anim::Animator> EndAnimation;
    // Order matters: entry 0 is the start flag and entry 1 the restart flag. Both are read by
    // index, so the list needs at least two entries.
    std::vector<std::string> stringEndAnimation{"StartEndAnimation", "RestartEndAnimation"};
    engine::Ref<PaintOnCanvas> paintOnCanvas;
    engine::Ref<EndingCameraPivorController> pivtorCamera;

    void Awake() override;
    void Update() override;  // debug key N
    void StartAnimationOnFinishGame();
    void StartAnimationOnGameDie();
    void StarEndAnimation();
    void FillImage();
    void RestartEndAnimationAfterResume();
    void StopRestartEndAnimation();

  private:
    engine::Routine RestartEndAnimation();
    engine::Routine StopEndAnimation();
    void SetFlag(const std::string& flag, bool value);
};
