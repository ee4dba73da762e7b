/*
 * Declares a results panel that is filled on demand and an effect that fires by chance when paint
 * reaches the canvas.
 */
#pragma once
// The ending's info panel and the "great" effect of canvas hits.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

#include <array>
#include <string>
#include <vector>

class PathManager;

class EndingAnimationCanvasController : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> songName;
    engine::Ref<engine::ui::Text> goldAmount;
    engine::Ref<engine::ui::Text> percentagesCompletion;
    // Filled from the left: slot i is shown when i is below the star count.
    std::array<engine::Ref<engine::GameObject>, 3> activeStars;

    void UpdateInfo(int score, int stars, const std::string& name);
};

class PlayGreatEffect : public engine::Component {
  public:
    // Seconds after Start before canvas hits are listened to.
    static constexpr float kSubscribeDelay = 2.0f;
    // Chance per canvas hit, from 0 to 1; at 0 hits never trigger it.
    float effectOccurance = 0.3f;
    engine::Ref<engine::anim::Animator> animator;
    engine::Ref<engine::GameObject> particles;
    engine::Ref<PathManager> pathManager;
    engine::Ref<engine::ui::Text> superText;
    // One is picked at random per play; when empty, superText keeps its current words.
    std::vector<std::string> superTexts;

    void Start() override;
    void Update() override;  // debug key Space
    void PlayAnimation();
};
