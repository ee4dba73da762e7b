#pragma once
// Fades and disables a subtree at once. Alphas multiply down the hierarchy; interactable and
// blocksRaycasts must hold for every group above an element. ignoreParentGroups starts the
// chain afresh at this group. Only enabled groups count.

#include "platform/engine/component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);  // clamped to 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

  private:
    float alpha_ = 1;
};

struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // This state as seen below `group`.
    GroupState Under(const CanvasGroup& group) const;
};

// The combined state of the enabled groups on `object` and its parents.
GroupState GroupStateOf(const GameObject& object);

}  // namespace engine::ui
