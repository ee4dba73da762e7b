/*
 * Turns queued input events into the state a game reads during one frame. BeginFrame first clears
 * what lasted only for the previous frame, then lets the source append to the events already
 * pushed, and passes them one by one to Apply, which updates touches, mouse, keys, scroll and
 * dropped files. Events it cannot apply yet go back into queued_ for the next frame. ScriptedInput
 * is a source that plays a time-sorted list through Poll.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame(double unscaledTime) {
    // Touches that ended last frame leave; the rest stand still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
    // Only the one-frame edges are reset; mouseHeld_, held_ and mousePosition_ carry over until an
    // event changes them.
    mouseDown_ = mouseUp_ = false;
    scrollDelta_ = {0, 0};
    droppedFiles_.clear();
    down_.clear();
    up_.clear();

    if (source_) source_->Poll(unscaledTime, queued_);
    // Swapping leaves queued_ empty, so events held back below can be put there while this list is
    // still being walked.
    std::vector<InputEvent> events;
    events.swap(queued_);
    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent& event = events[i];
        // A press and its release in one frame: the release waits a frame so the press is seen.
        const Touch* touch = FindTouch(event.pointerId);
        const bool pointerEnding = event.type == InputEvent::Type::PointerUp;
        // Everything from the release on is held back, not just the release, so the order of
        // events is kept. With a down and an up for pointer 0 in one frame, this frame shows
        // Began; the next resets the touch to Stationary, then applies the up and shows Ended.
        if (pointerEnding && touch != nullptr && touch->phase == TouchPhase::Began) {
            queued_.insert(queued_.end(), events.begin() + static_cast<long>(i), events.end());
            break;
        }
        // The same rule for keys: down_ holds the keys first pressed this frame, so a quick tap
        // reads as down now and up in the next frame.
        if (event.type == InputEvent::Type::KeyUp && down_.contains(event.key)) {
            queued_.insert(queued_.end(), events.begin() + static_cast<long>(i), events.end());
            break;
        }
        Apply(event);
    }
}

// Returns null for an unknown pointer. The result points into touches_, so it is good only until a
// touch is added or erased.
Touch* Input::FindTouch(int pointerId) {
    auto at = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == pointerId; });
    return at != touches_.end() ? &*at : nullptr;
}

void Input::Apply(const InputEvent& event) {
    const bool isMouse = event.pointerId == 0;
    switch (event.type) {
        case InputEvent::Type::PointerDown: {
            // A repeated press of a finger that is already down must not add a second touch with
            // the same id.
            if (FindTouch(event.pointerId) != nullptr) break;
            touches_.push_back({event.pointerId, event.position, {0, 0}, TouchPhase::Began});
            if (isMouse) {
                mouseHeld_ = mouseDown_ = true;
                mousePosition_ = event.position;
            }
            break;
        }
        case InputEvent::Type::PointerMove: {
            if (Touch* touch = FindTouch(event.pointerId)) {
                // Moves within a frame add up: from x 10 to 14 and then to 20 gives a delta of 10.
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                // A touch that began this frame stays Began even if it moves, or the game would
                // miss the press.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            }
            // The mouse position follows moves with no button held as well, when there is no touch
            // to update.
            if (isMouse) mousePosition_ = event.position;
            break;
        }
        case InputEvent::Type::PointerUp: {
            if (Touch* touch = FindTouch(event.pointerId)) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            }
            if (isMouse && mouseHeld_) {
                mouseHeld_ = false;
                mouseUp_ = true;
                mousePosition_ = event.position;
            }
            break;
        }
        case InputEvent::Type::KeyDown:
            // Key repeat sends further downs for a held key; only the first counts as a press.
            if (!held_.contains(event.key)) down_.insert(event.key);
            held_.insert(event.key);
            break;
        case InputEvent::Type::KeyUp:
            // A release of a key that was not held is ignored.
            if (held_.erase(event.key) > 0) up_.insert(event.key);
            break;
        case InputEvent::Type::Scroll:
            scrollDelta_ += event.position;
            break;
        case InputEvent::Type::FileDrop:
            droppedFiles_.push_back(event.path);
            break;
    }
}

// The search starts at next_, so an event is never placed among those already delivered; one whose
// time has passed comes out at the next Poll. Equal times keep the order of the calls: adding 2 to
// 1, 2, 3 puts it just before the 3.
ScriptedInput& ScriptedInput::At(double time, InputEvent event) {
    auto at = std::upper_bound(script_.begin() + static_cast<long>(next_), script_.end(), time,
                               [](double t, const Timed& e) { return t < e.time; });
    script_.insert(at, {time, std::move(event)});
    return *this;
}

ScriptedInput& ScriptedInput::Press(double time, Vector2 position, int pointerId) {
    return At(time, {InputEvent::Type::PointerDown, pointerId, position, KeyCode::None});
}
ScriptedInput& ScriptedInput::Move(double time, Vector2 position, int pointerId) {
    return At(time, {InputEvent::Type::PointerMove, pointerId, position, KeyCode::None});
}
ScriptedInput& ScriptedInput::Release(double time, Vector2 position, int pointerId) {
    return At(time, {InputEvent::Type::PointerUp, pointerId, position, KeyCode::None});
}
// Both events have the same time and stay in this order; BeginFrame then holds the up back for a
// frame.
ScriptedInput& ScriptedInput::Key(double time, KeyCode key) {
    At(time, {InputEvent::Type::KeyDown, 0, {0, 0}, key});
    return At(time, {InputEvent::Type::KeyUp, 0, {0, 0}, key});
}

void ScriptedInput::Poll(double unscaledTime, std::vector<InputEvent>& events) {
    // The small tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to just
    // under 1.0, yet must release an event set for 1.0.
    while (next_ < script_.size() && script_[next_].time <= unscaledTime + 1e-9) {
        events.push_back(script_[next_++].event);
    }
}

}  // namespace engine
