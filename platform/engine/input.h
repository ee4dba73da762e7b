#pragma once
// Touches, the pointer and the keyboard as the game reads them during one frame. Events come
// from the window or from an InputSource (scripted in tests, the bot in autoplay) and are
// applied at the start of each frame. Pointer 0 is the first touch and also the mouse.
//
// Events carry the moment they happened on the engine's unscaled clock. A frame applies those
// up to its end; the frame's state reads as at its end, while PointerPositionAt tells where a
// pointer was at any moment of the frame, so a fixed step reads the pointer at its own moment
// (Time::inputTime). An event stamped later waits for the frame that reaches it; an unstamped
// one counts from the start of the frame that applies it.

#include "platform/engine/math.h"

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    LeftControl,
    // A game controller's buttons; its left stick presses the d-pad's directions.
    GamepadA,
    GamepadB,
    GamepadStart,
    GamepadLeft,
    GamepadRight,
    GamepadUp,
    GamepadDown,
};

// What the player last played with: a pointer (mouse or touch), the keyboard or a gamepad.
enum class InputDevice { Pointer, Keyboard, Gamepad };
InputDevice DeviceOf(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       // pixels, origin bottom-left
    Vector2 deltaPosition{0, 0};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    // FileDrop: a file dropped onto the window (the desktop's drag and drop).
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll, FileDrop };
    Type type;
    int pointerId = 0;
    Vector2 position{0, 0};  // for Scroll: the wheel's delta
    KeyCode key = KeyCode::None;
    std::string path{};  // for FileDrop: the file, as the desktop named it
    // When it happened, on the engine's unscaled clock; kUntimed: at the frame that applies it.
    double time = kUntimed;

    static constexpr double kUntimed = -std::numeric_limits<double>::infinity();
};

class InputSource {
  public:
    virtual ~InputSource() = default;
    // Appends the events that happened up to `unscaledTime`.
    virtual void Poll(double unscaledTime, std::vector<InputEvent>& events) = 0;
};

class Input {
  public:
    void SetSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    // Queued in the order of their moments; unstamped events keep the order they came in.
    void Push(const InputEvent& event);
    // Forgets the queued events stamped after `unscaledTime`: a plan that no longer holds.
    void ForgetQueuedAfter(double unscaledTime);
    // Applies the events up to `unscaledTime`, the frame's end; the frame began where the
    // previous one ended.
    void BeginFrame(double unscaledTime);

    // Where `pointerId` was at `unscaledTime`, a moment of this frame: its latest event by then,
    // else where it stood as the frame began (a pointer pressed later in the frame: where it
    // was pressed).
    Vector2 PointerPositionAt(int pointerId, double unscaledTime) const;
    // Where `pointerId` was last pressed in this frame; where it is now if it was not.
    Vector2 PressPosition(int pointerId) const;

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }

    bool GetKey(KeyCode key) const { return held_.contains(key); }
    bool GetKeyDown(KeyCode key) const { return down_.contains(key); }
    bool GetKeyUp(KeyCode key) const { return up_.contains(key); }
    // The game has acted on this frame's press of `key`: GetKeyDown reads false for it from now
    // on, so the window's own use of the key (Esc leaves) does not follow.
    void TakeKeyDown(KeyCode key) { down_.erase(key); }
    bool anyKeyDown() const { return !down_.empty() || mouseDown_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    InputDevice lastDevice() const { return lastDevice_; }
    // Whether `key` was held at `unscaledTime`, a moment of this frame, and how many times it
    // went down after `from` and by `to`: a fixed step reads the keys at its own moment.
    bool KeyHeldAt(KeyCode key, double unscaledTime) const;
    int KeyPressesBetween(KeyCode key, double from, double to) const;
    // The files dropped onto the window this frame, in the order they came.
    const std::vector<std::string>& droppedFiles() const { return droppedFiles_; }

  private:
    void Apply(const InputEvent& event);
    Touch* FindTouch(int pointerId);
    void Track(const InputEvent& event);

    struct PointerMoment {
        int pointerId;
        double time;
        Vector2 position;
        bool press = false;
    };

    std::unique_ptr<InputSource> source_;
    struct Queued {
        InputEvent event;
        // Held back a frame for the frame's state (a press and its release in one frame) but
        // already on that frame's timeline of moments.
        bool onTimeline = false;
    };
    std::vector<Queued> queued_;
    double frameStart_ = 0, frameEnd_ = 0;
    std::vector<PointerMoment> track_;      // this frame's pointer events, in order
    std::vector<PointerMoment> startedAt_;  // each pointer as the frame began
    struct KeyMoment {
        KeyCode key;
        double time;
        bool down;
    };
    std::vector<KeyMoment> keyTrack_;     // this frame's key changes, in order
    std::set<KeyCode> heldOnTimeline_;    // as the timeline stands after its latest change
    std::set<KeyCode> heldAtFrameStart_;  // as it stood when this frame began
    InputDevice lastDevice_ = InputDevice::Pointer;
    std::vector<Touch> touches_;
    Vector2 mousePosition_{0, 0};
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    Vector2 scrollDelta_{0, 0};
    std::vector<std::string> droppedFiles_;
    std::set<KeyCode> held_, down_, up_;
};

// Events at chosen times, for tests and demos.
class ScriptedInput : public InputSource {
  public:
    ScriptedInput& At(double time, InputEvent event);
    ScriptedInput& Press(double time, Vector2 position, int pointerId = 0);
    ScriptedInput& Move(double time, Vector2 position, int pointerId = 0);
    ScriptedInput& Release(double time, Vector2 position, int pointerId = 0);
    ScriptedInput& Key(double time, KeyCode key);  // down, and up one frame later
    void Poll(double unscaledTime, std::vector<InputEvent>& events) override;

  private:
    struct Timed {
        double time;
        InputEvent event;
    };
    std::vector<Timed> script_;  // kept sorted by time, stable
    size_t next_ = 0;
};

}  // namespace engine
