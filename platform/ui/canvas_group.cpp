/*
 * Combines canvas groups into one alpha and two flags for an element. Under extends a state by one
 * group on the way down, as the draw list walk does, while GroupStateOf starts at an object and
 * climbs its parents.
 */
#include "platform/ui/canvas_group.h"

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

#include <cmath>

namespace engine::ui {

// NaN is tested before clamping because it fails every ordered comparison with the bounds.
void CanvasGroup::SetAlpha(float value) {
    alpha_ = std::isnan(value) ? 0 : Mathf::Clamp01(value);
}

GroupState GroupState::Under(const CanvasGroup& group) const {
    if (group.ignoreParentGroups) return {group.alpha(), group.interactable, group.blocksRaycasts};
    return {alpha * group.alpha(), interactable && group.interactable,
            blocksRaycasts && group.blocksRaycasts};
}

GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // The product commutes, so walking upward gives the same result as downward.
            state = {state.alpha * group->alpha(), state.interactable && group->interactable,
                     state.blocksRaycasts && group->blocksRaycasts};
            // The group's own values are already folded in; only what lies above it is cut off.
            if (group->ignoreParentGroups) return state;
        }
    }
    return state;
}

}  // namespace engine::ui
