/*
 * Keeps an ordered list of template names and one loaded template, whose screens GetData searches.
 * DeclareScreens has to come before Startup, which copies the declared names into the list; until
 * a loader exists, LoadTemplate does nothing.
 */
#include "framework/ui/skin_manager.h"

#include "platform/engine/engine.h"

#include <algorithm>
#include <cctype>

namespace Kivomar::Framework {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void SkinManager::Startup() {
    if (!m_SkinLoader) m_SkinLoader = std::make_unique<ResourceLoader>(engine().resources());
    for (const SkinAttribute& attribute : declared_) {
        if (attribute.Name) AddSkin(*attribute.Name);
    }
}

void SkinManager::AddSkin(const std::string& name) {
    m_skins.push_back(name);
}

void SkinManager::LoadTemplate(const std::string& name) {
    if (!m_SkinLoader) return;
    std::shared_ptr<TemplateData> loaded = m_SkinLoader->Load(name);
    if (!loaded) return;
    // Template and name change together and only after a successful load, so m_Skin always names
    // what current_ holds.
    current_ = std::move(loaded);
    m_Skin = name;
}

void SkinManager::NextSkin() {
    if (m_skins.empty()) return;
    const auto found = std::ranges::find(m_skins, m_Skin);
    // With three names, index 1 leads to 2, and index 2 gives 3, which wraps to 0.
    size_t next = found == m_skins.end() ? 0 : static_cast<size_t>(found - m_skins.begin()) + 1;
    if (next >= m_skins.size()) next = 0;
    LoadTemplate(m_skins[next]);
}

std::shared_ptr<ScreenData> SkinManager::GetData(const std::string& name) const {
    if (!current_) return nullptr;
    for (const std::shared_ptr<ScreenData>& screen : current_->Data) {
        if (screen && SameIgnoringCase(screen->Tag, name)) return screen;
    }
    return nullptr;
}

}  // namespace Kivomar::Framework
