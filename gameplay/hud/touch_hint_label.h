#pragma once
// The touch hint's words follow what the player presses with: a finger reads "Touch and drag to
// play", the mouse "Click and drag to play". Before any press the game assumes the mouse, as on
// a desktop. Lives on an object that stays active while the hint comes and goes, so a press that
// hides the hint still counts for its next showing.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

class TouchHintLabel : public engine::Component {
  public:
    static constexpr const char* kTouchText = "Touch and drag to play";
    static constexpr const char* kClickText = "Click and drag to play";

    engine::Ref<engine::ui::Text> label;

    void Start() override;
    void Update() override;

  private:
    void Show();

    bool touched_ = false;  // the last press was a finger's
};
