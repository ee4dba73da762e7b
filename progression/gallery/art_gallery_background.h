#pragma once
// The strip's backdrop: a quad scaled with the screen's larger side whose wrapping texture
// slides along with the strip (its distance over scrollSpeed a frame), and stands still while
// the strip is held at its first picture.

#include "platform/engine/component.h"
#include "platform/graphics/mesh_renderer.h"

class ArtGalleryController;

class ArtGalleryBackground : public engine::Component {
  public:
    engine::Ref<ArtGalleryController> artGalleryController;
    float scrollSpeed = 8;
    engine::Ref<engine::MeshRenderer> mesh;
    float scale = 0;
    float screen = 0;

    void Start() override;
    void Update() override;
};
