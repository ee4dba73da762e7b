/*
 * Tracks the enabled toggles of a group and turns the others off when one goes on. Toggle::Set
 * calls NotifyToggleOn, which calls back into Set on the other toggles.
 */
#include "platform/ui/toggle_group.h"

#include "platform/ui/toggle.h"

#include <algorithm>

namespace engine::ui {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on),
                 [](Toggle* t) { return t->isOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // Without this, the last toggle to go off would find none on and switch itself back on.
    allowSwitchOff = true;
    for (Toggle* toggle : std::vector<Toggle*>(toggles_))
        toggle->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

// The given toggle must already be on and registered: the others then find a toggle on and accept
// being switched off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // A copy: the callbacks of the toggles turned off may change the group.
    for (Toggle* other : std::vector<Toggle*>(toggles_)) {
        if (other != &toggle) other->SetIsOn(false);
    }
}

}  // namespace engine::ui
