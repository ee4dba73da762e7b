#pragma once
// A line of news on a screen (one that nothing else on it says, such as the day's reset of the
// songs' stars): shown for a few seconds of real time, then hidden. Its object is the line's
// holder; it starts hidden.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

#include <string>

class NoticeLine : public engine::Component {
  public:
    static constexpr float kShownSeconds = 8;

    engine::Ref<engine::ui::Text> text;
    float shownSeconds = kShownSeconds;

    // Shows `line` from now on for shownSeconds; a second line replaces the first.
    void Show(const std::string& line);
};
