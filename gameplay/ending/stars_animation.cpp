/*
 * Selects the star animation through three animator flags, also reachable by the debug keys G, H
 * and J. Showing two or three stars lowers the flags of the smaller counts first.
 */
#include "gameplay/ending/stars_animation.h"

#include "platform/engine/engine.h"

void StarsAnimation::Set(const char* flag, bool value) {
    if (animator) animator->SetBool(flag, value);
}

void StarsAnimation::Update() {
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(engine::KeyCode::G)) ShowOneStar();
    if (input.GetKeyDown(engine::KeyCode::H)) ShowTwoStar();
    if (input.GetKeyDown(engine::KeyCode::J)) ShowThreeStar();
}

// Lowers no other flag, so after a higher count RestartStarAnimation has to run first to leave
// only this one set.
void StarsAnimation::ShowOneStar() {
    Set("FirstStar", true);
}

void StarsAnimation::ShowTwoStar() {
    Set("FirstStar", false);
    Set("SecoundStar", true);
}

void StarsAnimation::ShowThreeStar() {
    Set("FirstStar", false);
    Set("SecoundStar", false);
    Set("ThirdStar", true);
}

void StarsAnimation::RestartStarAnimation() {
    Set("FirstStar", false);
    Set("SecoundStar", false);
    Set("ThirdStar", false);
}
