#pragma once
// The picture of a watched rewarded video: the ad network's overlay shows the game's own sponsor
// card while the video counts down. It shows the seconds left and fills its bar; its close
// control ends the video early, without a reward.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class SponsorCard : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> countDownText;
    engine::Ref<engine::ui::Image> progressFill;

    void Update() override;
    // The close control.
    void Close();

    // "Reward in 5 s", "Reward in 1 s", then "Reward earned".
    static std::string CountDownText(float secondsLeft);
};
