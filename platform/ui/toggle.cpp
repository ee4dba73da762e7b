/*
 * Holds an on/off state and keeps it in step with a check mark and an optional group. The setters
 * and clicks go through Set, where the group may overrule switching off. The toggle is registered
 * with its group while enabled, so SetGroup leaves registration to OnEnable when the toggle is
 * inactive.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/graphic.h"
#include "platform/ui/toggle_group.h"

namespace engine::ui {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group_.get(); old != nullptr && isActiveAndEnabled()) {
        old->UnregisterToggle(*this);
    }
    group_ = newGroup;
    if (newGroup != nullptr && isActiveAndEnabled()) {
        newGroup->RegisterToggle(*this);
        if (isOn_) newGroup->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
    if (Graphic* check = graphic.get()) check->SetEnabled(isOn_);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
    const bool was = isOn_;
    // Stored before the group is asked, because AnyTogglesOn reads this toggle's own state too.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // A group that may not be all off keeps its last toggle on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(*this);
        }
    }
    if (Graphic* check = graphic.get()) check->SetEnabled(isOn_);
    // Compares with the final state, so a switch-off the group refused raises no event.
    if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

}  // namespace engine::ui
