/*
 * InstallBindings fills the container before the roots are walked, because injection reads from
 * it.
 */
#include "platform/di/scene_installer.h"

namespace engine::di {

void SceneInstaller::Awake() {
    InstallBindings();
    for (GameObject* root : gameObject().scene().GetRootGameObjects()) {
        container_.InjectGameObject(*root);
    }
}

}  // namespace engine::di
