/*
 * Restarts the strike state from its beginning and hands this object's world position to its
 * parent.
 */
#include "gameplay/paddle/strike_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

void StrikeController::AnimationFinished() {
    if (anim) anim->Play(kShotState, 0, 0.0f);
    engine::Transform& self = transform();
    if (engine::GameObject* parent = gameObject().parent())
        parent->transform().SetPosition(self.position());
    // The parent's move carried this child along, so its own offset must go or it would count
    // twice.
    self.SetLocalPosition({0, 0, 0});
}
