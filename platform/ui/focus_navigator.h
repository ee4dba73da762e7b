#pragma once
// Works the screens without a pointer. Once per frame, after the Updates (so a key a component
// took is not seen again), while the keyboard or a gamepad was the last input:
//   - the focus stays on a control a press could reach now (active, interactable, navigable,
//     its middle not covered), else it goes to the screen's default control (isDefault), else
//     to the first in reading order; a ring is drawn around it;
//   - Tab (Shift+Tab) walks the controls in reading order, the arrows and a gamepad's d-pad move
//     to the nearest control that way; a focused slider takes ←/→ as a step of its value; at the
//     end of a list that scrolls, the list moves on by an item;
//   - Return, Space and a gamepad's A press the focused control;
//   - Esc and a gamepad's B press the screen's way back: the top-most reachable control marked
//     isCancel (navigable or not).
// A key it acts on is taken (Input::TakeKeyDown). Besides the UI's controls, components that
// implement IFocusTarget (a picture in the world) take the focus too.
// Created on first use; every Canvas asks for it when it wakes.

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/graphics/sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

class Selectable;

// Something besides a UI control that the focus can rest on.
class IFocusTarget {
  public:
    virtual ~IFocusTarget() = default;
    // Where it is on screen now (pixels, origin bottom-left); none when a press cannot reach it.
    virtual std::optional<Rect> FocusRect() = 0;
    // What a press on it does.
    virtual void Submit() = 0;
    // What the log calls it.
    virtual std::string FocusName() const = 0;
};

// A list that scrolls: the focus asks it to bring the next item into view.
class IFocusScroller {
  public:
    virtual ~IFocusScroller() = default;
    // Moves by one item toward `direction` (a screen direction: up, down, left or right); false
    // when the list does not scroll that way or stands at that end.
    virtual bool ScrollToward(Vector2 direction) = 0;
};

class FocusNavigator : public Subsystem {
  public:
    explicit FocusNavigator(Engine& engine);

    // The focused control or target; null when none.
    Component* focused() const { return focused_.get(); }
    // Where the ring is drawn now; none when no ring shows.
    std::optional<Rect> ringRect() const { return ringRect_; }

    // The after-update phase: called by the engine's hook.
    void Process();

    // What the focus can rest on now, in reading order (top to bottom, then left to right).
    struct Target {
        Component* component;
        Rect rect;  // on screen, the part a press reaches
        Selectable* selectable = nullptr;
        IFocusTarget* world = nullptr;
    };
    std::vector<Target> Targets();

  private:
    static std::string NameOf(const Target& target);
    std::optional<Target> Find(const std::vector<Target>& targets, const Component* c) const;
    void Focus(const Target& target);
    bool Move(const std::vector<Target>& targets, const Target& from, Vector2 direction);
    bool Cancel();
    void Submit(const Target& target);
    void ShowRing(std::optional<Rect> rect);

    Engine& engine_;
    Ref<Component> focused_;
    std::optional<Rect> ringRect_;
    Ref<GameObject> ring_;
    std::shared_ptr<Sprite> ringSprite_;
};

}  // namespace engine::ui
