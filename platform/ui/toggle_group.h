#pragma once
// At most one toggle of the group is on; turning one on turns the others off.

#include "platform/engine/component.h"

#include <vector>

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // the ones that are on
    void SetAllTogglesOff();

    // Called by Toggle.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle);

  private:
    std::vector<Toggle*> toggles_;  // registered while enabled; they unregister on disable
};

}  // namespace engine::ui
