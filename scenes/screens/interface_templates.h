#pragma once
// The interface templates: named sets of screen views the skin switch on the home screen steps
// through. Each draws the home and result screens in one look; the two scenes hold a SkinLoader
// that puts the current template's view in. Template names are those the user data stores as
// the skin ("pack01" is its default).

#include "framework/ui/skin_attribute.h"
#include "platform/engine/game_object.h"
#include "scenes/screens/screen_look.h"

#include <functional>

namespace engine {
class Resources;
class Scene;
}  // namespace engine
namespace Kivomar::Framework {
class SkinManager;
}

namespace interface_templates {

// The screens' tags in the templates.
inline constexpr const char* kHomeView = "home";
inline constexpr const char* kResultView = "result";

// The classes that contribute the templates, in switching order.
struct TideScreens {
    static inline const Kivomar::Framework::SkinAttribute skinAttribute{"pack01"};
};
struct CoralScreens {
    static inline const Kivomar::Framework::SkinAttribute skinAttribute{"pack02"};
};

// Tells the skin manager the templates, before its start-up.
void DeclareInterfaceTemplates(Kivomar::Framework::SkinManager& manager);
// Puts every template into the resources under its name.
void RegisterInterfaceTemplates(engine::Resources& resources);

using ViewBuilder = std::function<void(engine::GameObject& view, const screen_look::ScreenLook&)>;

// The view of `tag` from the current template, through a SkinLoader the home state can reload.
// Without a skin manager or a template holding that view (a stored skin that no longer exists)
// the view is built in the default look instead, so the screen is never blank.
void AddSkinnedView(engine::Scene& scene, const char* tag, const ViewBuilder& buildDefault);

}  // namespace interface_templates
