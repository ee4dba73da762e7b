/*
 * Keeps a picture in a window around the camera by moving it a whole lap and changing its place
 * number to match.
 */
#include "progression/gallery/art_gallery_painting.h"

#include "platform/engine/transform.h"

#include <string>

void ArtGalleryPainting::Start() {
    ShowId();
}

void ArtGalleryPainting::Update() {
    if (!mainCamera) return;
    const float cameraX = mainCamera->transform().position().x;
    engine::Vector3 at = transform().position();
    // With the camera at 0, a picture at -2.2 moves to 10.76 and its place 3 becomes 15.
    if (at.x < cameraX - kLeftEdge) {
        at.x += kRecycleStep;
        idInStructure += 12;
        transform().SetPosition(at);
    }
    if (at.x > cameraX + kRightEdge) {
        at.x -= kRecycleStep;
        idInStructure -= 12;
        transform().SetPosition(at);
    }
    ShowId();
}

void ArtGalleryPainting::ShowId() {
    if (text) text->text = std::to_string(idInStructure);
}
