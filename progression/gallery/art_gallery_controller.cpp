/*
 * Turns pointer drags and wheel notches into sideways steps of the picture strip. The pointer
 * handlers only record positions; Update makes a step from the gap between them, Scroll makes its
 * own, and both ask Held before MovePictures.
 */
#include "progression/gallery/art_gallery_controller.h"

void ArtGalleryController::Start() {
    if (!pictures.empty() && pictures[0]) {
        const engine::Vector3 at = pictures[0]->position();
        startPosition = {at.x, at.y};
    }
}

void ArtGalleryController::Update() {
    distance = (dragPosition - clickPosition) / 500.0f;
    if (!Held(distance.x)) MovePictures(distance.x);
}

// Moving by dx slides the pictures left; the stops hold the strip at either end.
bool ArtGalleryController::Held(float dx) const {
    // Tests where the first picture would land: from a start of 0.5, a dx of -0.1 would put it at
    // 0.6, so the step is refused whole, not shortened.
    if (scrollleft && !pictures.empty() && pictures[0] &&
        startPosition.x < pictures[0]->position().x - dx)
        return true;
    return scrollright && dx > 0;
}

void ArtGalleryController::MovePictures(float dx) {
    if (dx == 0) return;
    for (const auto& picture : pictures) {
        if (!picture) continue;
        engine::Vector3 at = picture->position();
        at.x -= dx;
        picture->SetPosition(at);
    }
}

void ArtGalleryController::OnPointDown(engine::Vector2 pointer) {
    clickPosition = dragPosition = pointer;
}

void ArtGalleryController::OnPointDrag(engine::Vector2 pointer) {
    dragPosition = pointer;
}

void ArtGalleryController::OnPointUP(engine::Vector2 pointer) {
    // Equal positions make the next distance zero, which ends the slide.
    clickPosition = dragPosition = pointer;
}

void ArtGalleryController::Scroll(float notches) {
    const float dx = notches * kWheelStep;
    if (!Held(dx)) MovePictures(dx);
}
