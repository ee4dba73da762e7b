#pragma once
// Every screen around a run, registered with the scene manager by the names, build indices and
// load modes of scene_names.h: home, result, continue, settings, ads, preview, tutorial, splash
// and loading. The interface templates the home and result screens are drawn from go into the
// resources under their names; the skin manager learns them from DeclareInterfaceTemplates
// (interface_templates.h).

namespace engine {
class Resources;
class SceneManager;
}  // namespace engine

void RegisterScreenScenes(engine::SceneManager& scenes, engine::Resources& resources);
