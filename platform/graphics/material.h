#pragma once
// How a surface is shaded: a named shader, colours by property name ("_Color" is the main one),
// an optional main texture. Renderers share a material until code asks for its own copy.

#include "platform/engine/math.h"
#include "platform/graphics/texture2d.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material {
  public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kDefaultShader = "Standard";
    static constexpr std::string_view kSpriteShader = "Sprites/Default";

    explicit Material(std::string shaderName = std::string(kDefaultShader));

    std::string name;
    std::string shaderName;
    std::shared_ptr<Texture2D> mainTexture;
    // Repeats of the main texture across each face (the texture should wrap).
    Vector2 mainTextureScale{1, 1};
    // Added to the texture coordinates after the scale: a wrapping texture slides by it.
    Vector2 mainTextureOffset{0, 0};
    bool unlit = false;  // ignores lights: sprites, trails, particles, UI
    // 0 is matte; towards 1 a surface shows a smaller, brighter highlight of each light.
    float smoothness = 0;

    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }
    // Unknown properties read white.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    bool HasProperty(std::string_view property) const;

  private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
