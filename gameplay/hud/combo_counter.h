#pragma once
// The combo over the paddle: "12 in a row" once two drops were batted in a row, a little larger
// the longer it runs and with a short pop at each bat; a miss takes it away. It rides a point
// just above the paddle on screen, so the eye that follows the paddle sees it.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <string>

class RunTally;

class ComboCounter : public engine::Component {
  public:
    static constexpr int kShownFrom = 2;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::RectTransform> holder;  // moved and scaled; anchored at the corner
    engine::Ref<engine::Transform> paddle;
    engine::Vector3 aboveThePaddle{0, 0.9f, 0};  // world offset of the point it rides
    engine::Ref<RunTally> tally;                 // found at start when not set

    void Start() override;
    void LateUpdate() override;

    static std::string TextFor(int combo);  // empty below kShownFrom
    // The size for a combo: 1 at kShownFrom, growing to 1.5 by 50.
    static float ScaleFor(int combo);

  private:
    int shown_ = 0;
    float pop_ = 0;  // seconds left of the pop after a bat
};
