/*
 * Picks the hint's wording from the pointer id of the latest press to begin, and rewrites it each
 * frame so the choice stands between presses.
 */
#include "gameplay/hud/touch_hint_label.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace {

// The mouse is pointer 0; the window numbers fingers from 1.
constexpr int kMousePointer = 0;

}  // namespace

void TouchHintLabel::Start() {
    Show();
}

void TouchHintLabel::Update() {
    for (const engine::Touch& touch : engine().input().touches()) {
        if (touch.phase == engine::TouchPhase::Began) touched_ = touch.fingerId != kMousePointer;
    }
    Show();
}

void TouchHintLabel::Show() {
    if (label) label->text = touched_ ? kTouchText : kClickText;
}
