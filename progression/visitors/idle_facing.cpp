/*
 * While no tween runs on the visitor, points it along its current waypoint's facing again each
 * frame; without a facing, the rotation stays as it was.
 */
#include "progression/visitors/idle_facing.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"
#include "progression/visitors/destination_waypoint.h"
#include "progression/visitors/stop_facing.h"

void IdleFacing::LateUpdate() {
    if (!walker || !walker->currentWaypoint) return;
    if (engine().GetSubsystem<engine::tween::TweenManager>().IsTweening(transform())) return;
    const auto* stop = walker->currentWaypoint->GetComponent<StopFacing>();
    // A zero vector has no direction, and normalizing it would give a rotation of NaNs.
    if (stop == nullptr || glm::length(stop->facing) <= 0) return;
    transform().SetRotation(engine::LookRotation(glm::normalize(stop->facing)));
}
