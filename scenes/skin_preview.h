#pragma once
// The shop's picture of a paddle skin, drawn from the primitives the skin is built of: seen from
// in front and a little above (each part's top face above its front face, depth at half scale),
// farther parts first.

#include "platform/engine/math.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite.h"

#include <memory>
#include <span>
#include <string>

namespace skin_preview {

struct Part {
    engine::PrimitiveType mesh;  // cubes and spheres are drawn; others as their boxes
    engine::Vector3 position;
    engine::Vector3 scale;
    engine::Color color;
};

// A 2:1 sprite over one world unit of width, the paddle centred.
std::shared_ptr<engine::Sprite> Draw(const std::string& name, std::span<const Part> parts);

}  // namespace skin_preview
