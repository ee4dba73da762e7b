/*
 * Switches between the corridor and the picture strip, and fills the strip's slots as they scroll.
 * Open marks the slots stale and swaps the view; LateUpdate then refills a slot when its place's
 * id differs from the one last shown. PaintingAt maps a screen point back to a painting through
 * that same shownId, and Tap uses the result to close the overview and walk there.
 */
#include "progression/gallery/art_gallery_overview.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/transform.h"
#include "progression/gallery/art_gallery_painting.h"
#include "progression/gallery/camera_move_to_destination.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/share_button.h"
#include "progression/gallery/world_image.h"
#include "progression/menu_camera/menu_camera_controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

void ArtGalleryOverview::Awake() {
    // Switched off directly, not through SetOpen, so the walk and the corridor's camera are left
    // untouched here.
    if (strip) strip->SetActive(false);
    if (screen) screen->SetActive(false);
}

bool ArtGalleryOverview::isOpen() const {
    return strip && strip->activeSelf();
}

void ArtGalleryOverview::Open() {
    if (isOpen()) return;
    for (Slot& slot : slots)
        slot.shownId = -1;  // conditions may have changed since
    SetOpen(true);
}

void ArtGalleryOverview::Close() {
    if (isOpen()) SetOpen(false);
}

void ArtGalleryOverview::SetOpen(bool open) {
    if (strip) strip->SetActive(open);
    if (screen) screen->SetActive(open);
    if (corridorCamera) corridorCamera->SetEnabled(!open);
    if (walk) open ? walk->PauseMoving() : walk->ResumeMoving();
    for (const auto& object : hiddenWhileOpen)
        if (object) object->SetActive(!open);
}

void ArtGalleryOverview::LateUpdate() {
    if (!isOpen()) return;
    for (Slot& slot : slots)
        if (slot.place && slot.place->idInStructure != slot.shownId) ShowSlot(slot);
}

void ArtGalleryOverview::ShowSlot(Slot& slot) {
    slot.shownId = slot.place->idInStructure;
    // Places count from 1 and paintings from 0: place 1 is paintings[0], while place 0 gives -1
    // and falls outside.
    const int index = slot.shownId - 1;
    const bool inCollection = index >= 0 && static_cast<size_t>(index) < paintings.size() &&
                              paintings[static_cast<size_t>(index)];
    // Past either end of the collection the place shows nothing, frame and all.
    engine::GameObject& place = slot.place->gameObject();
    // Only the children are hidden. The place itself stays active, so its Update can go on
    // recycling it back into the collection.
    for (size_t i = 0; i < place.childCount(); ++i)
        place.child(i).SetActive(inCollection);
    if (slot.caption && slot.caption->gameObject().parent())
        slot.caption->gameObject().parent()->SetActive(inCollection);
    if (!inCollection) return;
    GalleryPainting& painting = *paintings[static_cast<size_t>(index)];
    const std::string name = painting.GetPictureName();
    const bool open = CustomUserData::CheckIfArtUnlocked(name);
    const bool finished = painting.CheckIfCompleted();
    if (slot.picture) {
        slot.picture->sprite = painting.picture;
        slot.picture->material = finished ? nullptr : open ? unfinished : locked;
    }
    if (slot.caption) {
        std::string text = share_button::Spaced(name);
        if (!open)
            text += "\n" + painting.conditionInfo;
        else if (!finished)
            text += "\nNot finished yet";
        slot.caption->text = text;
    }
}

std::optional<size_t> ArtGalleryOverview::PaintingAt(engine::Vector2 screenPoint) const {
    if (!stripCamera || !isOpen()) return std::nullopt;
    const engine::Ray ray = stripCamera->ScreenPointToRay(screenPoint);
    for (const Slot& slot : slots) {
        if (!slot.picture || !slot.picture->gameObject().activeInHierarchy() ||
            !slot.picture->sprite)
            continue;
        const engine::Transform& t = slot.picture->transform();
        // In the picture's local space the sprite lies on z = 0, centred on the origin, so its
        // unscaled size can be compared directly. The w of 1 lets the origin be translated; the w
        // of 0 keeps translation out of the direction.
        const engine::Matrix4 toLocal = glm::inverse(t.localToWorldMatrix());
        const engine::Vector3 origin = toLocal * engine::Vector4(ray.origin, 1);
        const engine::Vector3 direction = toLocal * engine::Vector4(ray.direction, 0);
        // A ray nearly parallel to the picture would divide by almost zero below.
        if (std::abs(direction.z) < 1e-6f) continue;
        // Follows the ray to z = 0: an origin z of -10 and a direction z of 0.5 give a factor of
        // 20.
        const engine::Vector3 at = origin + direction * (-origin.z / direction.z);
        const engine::Vector2 size = slot.picture->sprite->worldSize();
        if (std::abs(at.x) <= size.x / 2 && std::abs(at.y) <= size.y / 2)
            return static_cast<size_t>(slot.shownId - 1);
    }
    return std::nullopt;
}

void ArtGalleryOverview::Tap(engine::Vector2 screenPoint) {
    // Looked up before Close, because PaintingAt finds nothing once the strip is inactive.
    const std::optional<size_t> painting = PaintingAt(screenPoint);
    if (!painting) return;
    Close();
    WalkTo(*painting);
}

void ArtGalleryOverview::WalkTo(size_t painting) {
    if (!jumps || painting >= paintings.size() || !paintings[painting]) return;
    const float z = paintings[painting]->transform().position().z - kViewDistance;
    // A painting at z 30 asks for 25.5; a closed entrance whose point is at 20 cuts that to 20,
    // and the clamp then keeps the result within the walk's limits.
    jumps->WalkTo(
        std::clamp(jumps->ReachableZ(z), MenuCameraController::kMinZ, MenuCameraController::kMaxZ));
}
