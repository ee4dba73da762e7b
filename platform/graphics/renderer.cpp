/*
 * Gives a renderer its private material on first request, by copying the shared one or, when none
 * is set, building the default for its kind.
 */
#include "platform/graphics/renderer.h"

namespace engine {

Material& Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : MakeDefaultMaterial();
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

std::shared_ptr<Material> Renderer::MakeDefaultMaterial() const {
    return std::make_shared<Material>();
}

}  // namespace engine
