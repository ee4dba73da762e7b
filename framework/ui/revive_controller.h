#pragma once
// The continue screen, over the paused game: a countdown in real time (the time scale is 0
// while it shows) that reveals the decline button at 0, the run's score and song. Continuing
// without a rewarded video plays the no-internet animation and the screen stays. The choices
// go out through the events; the continue state decides what they lead to.

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

class ProgresBar;

class ReviveController : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> m_countDownText;
    float m_CountDownDuration = 5;               // seconds; the scene's choice
    engine::Ref<engine::GameObject> m_noThanks;  // the decline button
    engine::Ref<engine::ui::Text> m_songTitleText;
    engine::Event<> OnContinueClick;
    engine::Event<> OnQuitClick;
    engine::Ref<engine::anim::Animator> noInternetAnimation;
    engine::Ref<ProgresBar> progres;  // the game scene's, found when created
    engine::Ref<engine::ui::Text> m_ScoreText;

    void Awake() override;
    void Start() override;

    // Bound to the continue and decline buttons.
    void Continue();
    void Quit();

    engine::Routine StartCountDown(float seconds);
};
