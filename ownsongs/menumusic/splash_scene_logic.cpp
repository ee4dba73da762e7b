/*
 * Activates one object by a delayed call; with `scene` unset the call does nothing.
 */
#include "ownsongs/menumusic/splash_scene_logic.h"

#include "platform/engine/engine.h"

void SplashSceneLogic::Start() {
    Invoke("StartScene", kStartDelay, [this] { StartScene(); });
    engine().SetTargetFrameRate(60);
}

void SplashSceneLogic::StartScene() {
    if (scene) scene->SetActive(true);
}
