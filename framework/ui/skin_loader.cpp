/*
 * Builds the current template's view for m_ViewName into the loader's own scene and keeps a
 * reference to it. Reload retires the old view and takes the same path again.
 */
#include "framework/ui/skin_loader.h"

#include "core/registry/bootstrap.h"
#include "framework/ui/skin_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace Kivomar::Framework {

void SkinLoader::Load() {
    if (m_ViewName.empty()) return;
    SkinManager* manager = HarborSDK::Bootstrap::GetService<SkinManager>();
    if (manager == nullptr) return;
    const std::shared_ptr<ScreenData> screen = manager->GetData(m_ViewName);
    if (!screen) return;
    engine::GameObject* view = nullptr;
    engine().Build([&] {
        view = &gameObject().scene().CreateGameObject(screen->view.name);
        screen->view.build(*view);
    });
    // Placed after the build, so a placement made by the view's build function does not survive.
    view->transform().SetPosition({0, 0, 0});
    view->transform().SetRotation(engine::Quaternion{1, 0, 0, 0});
    m_instance = view;
}

void SkinLoader::Reload() {
    if (engine::GameObject* old = m_instance.get()) {
        old->SetActive(false);
        engine().Destroy(*old);
    }
    // Load may return without a view, so the reference is cleared first.
    m_instance = nullptr;
    Load();
}

}  // namespace Kivomar::Framework
