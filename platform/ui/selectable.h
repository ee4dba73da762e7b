#pragma once
// Base of the controls. A control reacts only when interactable and every canvas group above it
// is interactable. It tints its target graphic by state: normal, pressed (while a press that
// began on it is held), disabled.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_event.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    // For the keys (focus_navigator.h): whether arrows and Tab can focus it, whether a screen
    // focuses it first, and whether Esc (a gamepad's B) presses it as the screen's way back.
    bool navigable = true;
    bool isDefault = false;
    bool isCancel = false;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the Graphic on the same object when not set

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

  protected:
    // Applies the tint of the current state now, without waiting for the next Update.
    void RefreshTint();

  private:
    bool pressed_ = false;
};

}  // namespace engine::ui
