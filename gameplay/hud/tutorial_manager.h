#pragma once
// A scene hook for tutorial animations that the game does not play: its operations may be
// bound in scenes and do nothing.

#include "platform/engine/component.h"

class TutorialManager : public engine::Component {
  public:
    void SetTutorialManagerActive() {}
    void SetTutorialManagerDeactive() {}
    void PlayTutorialAnimation() {}
    void StartPlayTutorialAnimation() {}
    void StopPlayTutorialAnimation() {}
};
