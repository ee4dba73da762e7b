#pragma once
// Switches whole sets of screen views (interface templates) by name. A service: the start-up
// collects the template names the screen classes declare, the initialisation state loads the
// user's template and the home state steps to the next one. Nothing to do with paddle skins.

#include "core/registry/startup.h"
#include "framework/ui/skin_attribute.h"
#include "framework/ui/template_data.h"
#include "platform/engine/component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kivomar::Framework {

class SkinManager : public engine::Component, public HarborSDK::IStartup {
  public:
    std::string m_Skin;  // the name of the loaded template; empty before the first

    // The classes whose declared templates the start-up collects, in this order.
    template <DeclaresSkin... Screens>
    void DeclareScreens() {
        (declared_.push_back(Screens::skinAttribute), ...);
    }

    // Makes the template loader (the engine's resources unless one was given) and adds the
    // declared names.
    void Startup() override;
    void SetLoader(std::unique_ptr<ISkinDataLoader> loader) { m_SkinLoader = std::move(loader); }

    void AddSkin(const std::string& name);
    const std::vector<std::string>& Skins() const { return m_skins; }
    // Keeps the current template when there is none of that name.
    void LoadTemplate(const std::string& name);
    // The template after m_Skin in the declared order, wrapping; the first for an unknown
    // m_Skin. Nothing without declared templates.
    void NextSkin();
    // The current template's view whose tag is `name` in any letter case, or null.
    std::shared_ptr<ScreenData> GetData(const std::string& name) const;
    const std::shared_ptr<TemplateData>& Current() const { return current_; }

  private:
    std::vector<SkinAttribute> declared_;
    std::unique_ptr<ISkinDataLoader> m_SkinLoader;
    std::vector<std::string> m_skins;
    std::shared_ptr<TemplateData> current_;
};

}  // namespace Kivomar::Framework
