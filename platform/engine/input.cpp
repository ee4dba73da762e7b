/*
 * Turns time-stamped input events into two views: the state of the frame (touches, mouse, keys)
 * and a timeline of moments inside it, which tells where a pointer was or whether a key was held
 * at a given time. BeginFrame clears the last frame's changes, polls the source into a queue
 * sorted by time, records the due events on the timeline and then applies them to the state. A
 * release in the same frame as its press is put back in the queue, so the state can run behind the
 * timeline. ScriptedInput is a source that plays events back from a sorted script.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace engine {

namespace {
// Has to stay larger than the 1e-9 tolerance of the queries: a press moved to frameStart_ + 1e-6
// is then still counted by KeyPressesBetween when `from` is frameStart_.
constexpr double kJustAfterStart = 1e-6;  // seconds; far below a physics step
}  // namespace

// Relies on the order of the enum: the gamepad keys must lie together between GamepadA and
// GamepadDown.
InputDevice DeviceOf(KeyCode key) {
    return key >= KeyCode::GamepadA && key <= KeyCode::GamepadDown ? InputDevice::Gamepad
                                                                   : InputDevice::Keyboard;
}

// upper_bound places an event after those with the same time, so a down and an up with equal
// stamps keep the order they were pushed in.
void Input::Push(const InputEvent& event) {
    auto at = std::upper_bound(queued_.begin(), queued_.end(), event.time,
                               [](double t, const Queued& q) { return t < q.event.time; });
    queued_.insert(at, {event});
}

void Input::ForgetQueuedAfter(double unscaledTime) {
    std::erase_if(queued_, [unscaledTime](const Queued& q) { return q.event.time > unscaledTime; });
}

void Input::BeginFrame(double unscaledTime) {
    frameStart_ = frameEnd_;
    frameEnd_ = unscaledTime;
    // Positions are noted before ended touches leave and events move the rest; PointerPositionAt
    // falls back on them for moments before a pointer's first event.
    startedAt_.clear();
    startedAt_.push_back({0, frameStart_, mousePosition_});
    for (const Touch& touch : touches_) {
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
            startedAt_.push_back({touch.fingerId, frameStart_, touch.position});
    }
    track_.clear();
    keyTrack_.clear();
    // Copied before Track changes the set. It comes from the timeline and not from held_, which
    // may still contain a key whose release was put back.
    heldAtFrameStart_ = heldOnTimeline_;

    // Touches that ended last frame leave; the rest stand still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
    mouseDown_ = mouseUp_ = false;
    scrollDelta_ = {0, 0};
    droppedFiles_.clear();
    down_.clear();
    up_.clear();

    if (source_) {
        std::vector<InputEvent> polled;
        source_->Poll(unscaledTime, polled);
        for (const InputEvent& event : polled)
            Push(event);
    }
    // The events up to this frame's end; later ones wait.
    const auto due = std::upper_bound(queued_.begin(), queued_.end(), unscaledTime + 1e-9,
                                      [](double t, const Queued& q) { return t < q.event.time; });
    // Taken out of the queue before any is applied, so that the loop below can put the unapplied
    // rest back at the front.
    std::vector<Queued> events(queued_.begin(), due);
    queued_.erase(queued_.begin(), due);
    // Every due event is on this frame's timeline of moments, even one the frame's state takes
    // only next frame.
    for (Queued& queued : events) {
        // An event put back last frame already carries this mark, so it is not recorded twice.
        if (!queued.onTimeline) Track(queued.event);
        queued.onTimeline = true;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent& event = events[i].event;
        // A press and its release in one frame: the release waits a frame so the press is seen.
        const Touch* touch = FindTouch(event.pointerId);
        const bool pointerEnding = event.type == InputEvent::Type::PointerUp;
        const bool keyEnding = event.type == InputEvent::Type::KeyUp && down_.contains(event.key);
        if (keyEnding || (pointerEnding && touch != nullptr && touch->phase == TouchPhase::Began)) {
            // Everything after the release goes back too, which keeps the order. A key tapped
            // twice in one frame (down, up, down, up) shows its first down now, the up and second
            // down next frame, and the last up in the third, while the timeline has both presses
            // at once.
            queued_.insert(queued_.begin(), events.begin() + static_cast<long>(i), events.end());
            break;
        }
        Apply(event);
    }
}

void Input::Track(const InputEvent& event) {
    using Type = InputEvent::Type;
    // Stamped before this frame (or not at all): it happened as the frame began, just after the
    // moment the last frame was read up to.
    const double at = event.time > frameStart_ ? event.time : frameStart_ + kJustAfterStart;
    if (event.type == Type::KeyDown || event.type == Type::KeyUp) {
        // Only changes count: a second down of a held key is no press.
        const bool down = event.type == Type::KeyDown;
        if (down == heldOnTimeline_.contains(event.key)) return;
        keyTrack_.push_back({event.key, at, down});
        if (down) {
            heldOnTimeline_.insert(event.key);
        } else {
            heldOnTimeline_.erase(event.key);
        }
        lastDevice_ = DeviceOf(event.key);
        return;
    }
    // Moves and releases leave lastDevice_ alone, so brushing the mouse does not take over from
    // the keyboard or gamepad.
    if (event.type == Type::PointerDown || event.type == Type::Scroll) {
        lastDevice_ = InputDevice::Pointer;
    }
    if (event.type != Type::PointerDown && event.type != Type::PointerMove &&
        event.type != Type::PointerUp) {
        return;
    }
    track_.push_back({event.pointerId, at, event.position, event.type == Type::PointerDown});
}

// Starts from the state at the frame's start and replays the changes up to the asked time. For a
// key pressed at 0.102 and released at 0.107, the answer is true at 0.105 and false at 0.110. The
// track covers the current frame, so an earlier time gets the state at its start.
bool Input::KeyHeldAt(KeyCode key, double unscaledTime) const {
    bool held = heldAtFrameStart_.contains(key);
    for (const KeyMoment& moment : keyTrack_) {
        if (moment.time > unscaledTime + 1e-9) break;
        if (moment.key == key) held = moment.down;
    }
    return held;
}

int Input::KeyPressesBetween(KeyCode key, double from, double to) const {
    int presses = 0;
    for (const KeyMoment& moment : keyTrack_) {
        if (moment.key == key && moment.down && moment.time > from + 1e-9 &&
            moment.time <= to + 1e-9) {
            ++presses;
        }
    }
    return presses;
}

// Searches backwards for the latest press of this frame; without one, the answer is the pointer's
// position at the frame's end.
Vector2 Input::PressPosition(int pointerId) const {
    for (auto at = track_.rbegin(); at != track_.rend(); ++at) {
        if (at->pointerId == pointerId && at->press) return at->position;
    }
    return PointerPositionAt(pointerId, frameEnd_);
}

Vector2 Input::PointerPositionAt(int pointerId, double unscaledTime) const {
    for (auto at = track_.rbegin(); at != track_.rend(); ++at) {
        if (at->pointerId == pointerId && at->time <= unscaledTime + 1e-9) return at->position;
    }
    // Before its events of the frame: where it is pressed, if this frame presses it.
    for (const PointerMoment& moment : track_) {
        if (moment.pointerId == pointerId && moment.press) return moment.position;
    }
    for (const PointerMoment& start : startedAt_) {
        if (start.pointerId == pointerId) return start.position;
    }
    return pointerId == 0 ? mousePosition_ : Vector2{0, 0};
}

// The pointer is into touches_, so it must not be kept across a change to that list.
Touch* Input::FindTouch(int pointerId) {
    auto at = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == pointerId; });
    return at != touches_.end() ? &*at : nullptr;
}

void Input::Apply(const InputEvent& event) {
    const bool isMouse = event.pointerId == 0;
    switch (event.type) {
        case InputEvent::Type::PointerDown: {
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
                // Moves in one frame add up: from x 10 to 12 and then 15 gives a delta of 5.
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                // Began is kept for the whole frame, so a press followed by a move is still seen
                // as a press.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            }
            if (isMouse) mousePosition_ = event.position;
            break;
        }
        case InputEvent::Type::PointerUp: {
            if (Touch* touch = FindTouch(event.pointerId)) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                // The touch stays listed as Ended for the rest of the frame; the next BeginFrame
                // removes it.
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
            // Tested before the insert below, so a repeated down of a held key does not show as a
            // new press.
            if (!held_.contains(event.key)) down_.insert(event.key);
            held_.insert(event.key);
            break;
        case InputEvent::Type::KeyUp:
            // An up for a key that is not held changes nothing.
            if (held_.erase(event.key) > 0) up_.insert(event.key);
            break;
        case InputEvent::Type::Scroll:
            // For a scroll, `position` carries the amount scrolled, not a place.
            scrollDelta_ += event.position;
            break;
        case InputEvent::Type::FileDrop:
            droppedFiles_.push_back(event.path);
            break;
    }
}

// Searches from next_ on, so played entries stay put and next_ stays valid. An event scripted for
// a time already past is placed at next_ and goes out with the next Poll.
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
// Both events share one time and keep this order. BeginFrame holds the up back, so the key shows
// as held for a frame, though on the timeline it goes down and up at the same moment.
ScriptedInput& ScriptedInput::Key(double time, KeyCode key) {
    At(time, {InputEvent::Type::KeyDown, 0, {0, 0}, key});
    return At(time, {InputEvent::Type::KeyUp, 0, {0, 0}, key});
}

void ScriptedInput::Poll(double unscaledTime, std::vector<InputEvent>& events) {
    while (next_ < script_.size() && script_[next_].time <= unscaledTime + 1e-9) {
        InputEvent event = script_[next_].event;
        // Keeps the scripted time, not the time of the poll: an event set for 0.105 and polled at
        // 0.110 is recorded at 0.105.
        event.time = script_[next_++].time;
        events.push_back(std::move(event));
    }
}

}  // namespace engine
