/*
 * Ties each template name to a set of view builders and puts the current template's view into a
 * scene. RegisterInterfaceTemplates stores, under each name, data whose entries hold a prefab that
 * runs a build function with that template's look. DeclareInterfaceTemplates gives the skin
 * manager the classes carrying those same names, so both sides read them from skinAttribute.
 * AddSkinnedView asks the manager for a tag and either leaves a SkinLoader or builds the view
 * itself.
 */
#include "scenes/screens/interface_templates.h"

#include "core/registry/bootstrap.h"
#include "framework/ui/skin_loader.h"
#include "framework/ui/skin_manager.h"
#include "framework/ui/template_data.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "scenes/screens/home_screen.h"
#include "scenes/screens/result_screen.h"

#include <memory>
#include <string>

namespace interface_templates {

using Kivomar::Framework::ScreenData;
using Kivomar::Framework::SkinManager;
using Kivomar::Framework::TemplateData;
using Kivomar::HarborSDK::Bootstrap;

namespace {

std::shared_ptr<ScreenData> View(const char* tag, const char* objectName, ViewBuilder build,
                                 const screen_look::ScreenLook& look) {
    auto screen = std::make_shared<ScreenData>();
    screen->Tag = tag;
    // Builder and look are captured by value, because the prefab can be built long after the
    // reference passed in here has ended.
    screen->view = {objectName, [build = std::move(build), look](engine::GameObject& view) {
                        build(view, look);
                    }};
    return screen;
}

std::shared_ptr<TemplateData> Template(const std::string& name,
                                       const screen_look::ScreenLook& look) {
    auto data = std::make_shared<TemplateData>();
    data->Name = name;
    data->Data = {View(kHomeView, "HomeView", home_screen::BuildHomeView, look),
                  View(kResultView, "ResultView", result_screen::BuildResultView, look)};
    return data;
}

}  // namespace

void DeclareInterfaceTemplates(SkinManager& manager) {
    manager.DeclareScreens<TideScreens, CoralScreens>();
}

void RegisterInterfaceTemplates(engine::Resources& resources) {
    resources.Add(*TideScreens::skinAttribute.Name,
                  Template(*TideScreens::skinAttribute.Name, screen_look::Tide()));
    resources.Add(*CoralScreens::skinAttribute.Name,
                  Template(*CoralScreens::skinAttribute.Name, screen_look::Coral()));
}

void AddSkinnedView(engine::Scene& scene, const char* tag, const ViewBuilder& buildDefault) {
    const SkinManager* manager = Bootstrap::GetService<SkinManager>();
    // The service may be absent, or present without data for this tag; either way the default view
    // is built at once and no SkinLoader is added.
    if (manager != nullptr && manager->GetData(tag) != nullptr) {
        scene.CreateGameObject(std::string(tag) + " SkinLoader")
            .AddComponent<Kivomar::Framework::SkinLoader>()
            .m_ViewName = tag;
        return;
    }
    engine::LogWarning(std::string("scenes: no interface template with a ") + tag +
                       " view is loaded; the screen is drawn in the default look");
    buildDefault(scene.CreateGameObject(std::string(tag) + " view"), screen_look::Tide());
}

}  // namespace interface_templates
