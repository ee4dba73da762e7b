/*
 * Fits the backdrop to the window and slides its texture by the controller's current drag
 * distance, both worked out afresh in Update.
 */
#include "progression/gallery/art_gallery_background.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/graphics/material.h"
#include "progression/gallery/art_gallery_controller.h"

#include <algorithm>

void ArtGalleryBackground::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) mesh = *renderer;
    scale = 55;
}

void ArtGalleryBackground::Update() {
    screen = static_cast<float>(std::max(engine().screen().width, engine().screen().height));
    transform().SetLocalScale({screen / scale, screen / scale, 1});
    if (!mesh || !artGalleryController || artGalleryController->scrollleft) return;
    engine::Material& material = mesh->material();
    // A drag of 100 gives a distance of 0.2, so at scrollSpeed 8 the offset grows by 0.025 a
    // frame.
    material.mainTextureOffset = {
        material.mainTextureOffset.x + artGalleryController->distance.x / scrollSpeed, 0};
}
