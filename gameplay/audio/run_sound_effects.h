#pragma once
// The run's sound effects, through the one effect player (SoundManager): a knock when the
// paddle bats a drop, a splash when one lands on the canvas, a duller splash when the miss
// catcher counts a drop that got past the paddle, a tick for every button of the scene and a
// chime when the ending lights its stars, a falling blip when a miss ends a combo. The effects are
// the player's clip ids, set by the scene; -1 plays nothing.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>

class MissShotCather;
class PathManager;

class RunSoundEffects : public engine::Component {
  public:
    int bat = -1;
    int canvasSplash = -1;
    int missSplash = -1;
    int click = -1;
    int starChime = -1;
    int comboBreak = -1;                                // a run of bats a miss ended
    engine::Ref<PathManager> pathManager;               // found at start
    engine::Ref<MissShotCather> missShotCather;         // found at start
    engine::Ref<engine::anim::Animator> starsAnimator;  // the StarsAnimation's, found at start

    void Start() override;
    void Update() override;

  private:
    void Play(int effect);
    bool AnyStarLit() const;

    bool starsLit_ = false;
    float missesSeen_ = 0;
};
