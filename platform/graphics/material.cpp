/*
 * Stores shader colours by property name, with the main colour present from construction. Lookups
 * take a string_view without building a string; only writes create the key.
 */
#include "platform/graphics/material.h"

namespace engine {

// The unlit flag reads the member shaderName, already set because it is declared first; the
// parameter has been moved from by then.
Material::Material(std::string shader)
    : shaderName(std::move(shader)), unlit(shaderName == kSpriteShader) {
    colors_[std::string(kColor)] = Color::White();
}

Color Material::GetColor(std::string_view property) const {
    auto found = colors_.find(property);
    return found != colors_.end() ? found->second : Color::White();
}

void Material::SetColor(std::string_view property, const Color& value) {
    colors_[std::string(property)] = value;
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

}  // namespace engine
