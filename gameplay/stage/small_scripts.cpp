/*
 * Four separate component methods, each acting on the engine directly and sharing no state with
 * the others.
 */
#include "gameplay/stage/small_scripts.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/physics/collider.h"

void ResetScene::OnClick() {
    const engine::Scene* current = engine().scenes().GetActiveScene();
    if (current != nullptr) engine().scenes().LoadSceneAsync(current->name());
}

void TestObject::Start() {
    if (painting && painting->sprite) Id = painting->sprite->name;
}

void CollisionChecker::OnTriggerEnter(engine::Collider& other) {
    engine::Log(other.gameObject().name());
}

// The assigned animator wins. Without one, the object's own is looked up on every call, and with
// neither the call does nothing.
void FadeOut::FadeOutOnEndGame() {
    engine::anim::Animator* target =
        animator ? animator.get() : GetComponent<engine::anim::Animator>();
    if (target != nullptr) target->SetTrigger("FadeOut");
}
