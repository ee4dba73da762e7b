#pragma once
// A sprite drawn in the world on the object's x/y plane, tinted by `color`, sized by the
// sprite's pixelsPerUnit and the transform's scale.

#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

  protected:
    std::shared_ptr<Material> MakeDefaultMaterial() const override {
        return std::make_shared<Material>(std::string(Material::kSpriteShader));
    }
};

}  // namespace engine
