#pragma once
// Every screen around a run, registered with the scene manager by the names, build indices and
// load modes of scene_names.h: home, result, continue, settings, ads, preview, tutorial, splash
// and loading. The interface templates the home and result screens are drawn from go into the
// resources under their names; the skin manager learns them from DeclareInterfaceTemplates
// (interface_templates.h).

#include "core/catalogue/content_library.h"

#include <memory>

namespace engine {
class Resources;
class SceneManager;
}  // namespace engine

// With `library`, "home" is the menu scene (the gallery under the home screen, menu_scene.h);
// without, the home screen alone.
void RegisterScreenScenes(engine::SceneManager& scenes, engine::Resources& resources,
                          std::shared_ptr<ContentLibrary> library = nullptr);
