/*
 * Turns a pointer release into a selection of the painting under it. Update filters out releases
 * over UI, then PaintingAt casts one ray from the main camera and tests it against the pictures in
 * the scene. The test runs in a picture's own local space, but its result is a world distance,
 * which is what makes the hits comparable.
 */
#include "progression/gallery/painting_tap.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/ui/event_system.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/world_image.h"

#include <cmath>
#include <limits>

namespace {

// Where the ray meets the picture's plane, as a distance along the ray; none when it misses the
// picture's rect.
std::optional<float> HitPicture(const engine::Ray& ray, const WorldImage& picture) {
    if (!picture.sprite) return std::nullopt;
    const engine::Matrix4 toLocal = glm::inverse(picture.transform().localToWorldMatrix());
    const engine::Vector3 origin = toLocal * engine::Vector4(ray.origin, 1);
    // With w at 0 the direction is rotated and scaled but not moved; the origin above needs w at
    // 1.
    const engine::Vector3 direction = toLocal * engine::Vector4(ray.direction, 0);
    // A ray parallel to the picture would divide by almost zero below.
    if (std::abs(direction.z) < 1e-6f) return std::nullopt;
    // The picture lies in local z = 0: an origin.z of 4 with a direction.z of -2 gives t = 2. Zero
    // or less means the plane is not ahead of the ray.
    const float t = -origin.z / direction.z;
    if (t <= 0) return std::nullopt;
    const engine::Vector3 at = origin + direction * t;
    const engine::Vector2 size = picture.sprite->worldSize();
    if (std::abs(at.x) > size.x / 2 || std::abs(at.y) > size.y / 2) return std::nullopt;
    // Local lengths depend on the picture's scale, so the hit goes back to world space before it
    // is measured.
    const engine::Vector3 world = picture.transform().localToWorldMatrix() * engine::Vector4(at, 1);
    return glm::length(world - ray.origin);
}

}  // namespace

namespace painting_tap {

GalleryPainting* PaintingAt(engine::Engine& engine, engine::Vector2 screenPoint) {
    const engine::Camera* camera = engine::Camera::main(engine);
    if (camera == nullptr) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    GalleryPainting* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (GalleryPainting* painting : engine.FindObjectsOfType<GalleryPainting>()) {
        if (!painting->imageToShow) continue;
        const std::optional<float> hit = HitPicture(ray, *painting->imageToShow);
        if (hit && *hit < nearestDistance) {
            nearest = painting;
            nearestDistance = *hit;
        }
    }
    return nearest;
}

}  // namespace painting_tap

void PaintingTap::Update() {
    const engine::Input& input = engine().input();
    if (!input.GetMouseButtonUp(0)) return;
    if (engine().GetSubsystem<engine::ui::EventSystem>().IsPointerOverGameObject()) return;
    if (GalleryPainting* painting = painting_tap::PaintingAt(engine(), input.mousePosition()))
        painting->SelectImage();
}
