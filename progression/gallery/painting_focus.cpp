/*
 * Makes a painting reachable by focus, for input without a pointer. FocusRect projects the
 * picture's four corners to the screen and gives a rectangle only when the painting could be
 * tapped there now; Submit then takes the same path as a tap, through
 * GalleryPainting::SelectImage. Nothing is cached, so the answer follows the camera as it moves.
 */
#include "progression/gallery/painting_focus.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/painting_tap.h"
#include "progression/gallery/world_image.h"
#include "progression/menu_camera/menu_camera_controller.h"

#include <algorithm>
#include <array>

namespace {

// World units: farther paintings are a few pixels wide, too small to tell apart.
constexpr float kReach = 30;

}  // namespace

std::optional<engine::Rect> PaintingFocus::FocusRect() {
    auto* painting = GetComponent<GalleryPainting>();
    const engine::Camera* camera = engine::Camera::main(engine());
    const auto* walk = engine().FindObjectOfType<MenuCameraController>();
    // While the walk is paused the menu is open, and the paintings behind it must not take the
    // focus.
    if (painting == nullptr || !painting->imageToShow || !painting->imageToShow->sprite ||
        camera == nullptr || walk == nullptr || walk->pause) {
        return std::nullopt;
    }
    const WorldImage& picture = *painting->imageToShow;
    const engine::Vector2 half = picture.sprite->worldSize() / 2.0f;
    const engine::Matrix4 toWorld = picture.transform().localToWorldMatrix();
    const engine::Screen& screen = engine().screen();
    // Starts inside out, so the corners below pull each edge to its place.
    float left = static_cast<float>(screen.width), right = 0;
    float bottom = static_cast<float>(screen.height), top = 0;
    for (const engine::Vector2 corner : std::array<engine::Vector2, 4>{
             {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}}}) {
        const engine::Vector3 at = camera->WorldToScreenPoint(
            engine::Vector3(toWorld * engine::Vector4(corner.x, corner.y, 0, 1)));
        // A corner behind the near plane has no usable projection, so one such corner rejects the
        // whole painting, as does one beyond kReach.
        if (at.z < camera->nearClipPlane || at.z > kReach) return std::nullopt;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
        top = std::max(top, at.y);
    }
    // Cut to the visible part: corners from x -50 to 150 leave 0 to 150, with the middle tested
    // below at 75.
    left = std::max(left, 0.0f);
    bottom = std::max(bottom, 0.0f);
    right = std::min(right, static_cast<float>(screen.width));
    top = std::min(top, static_cast<float>(screen.height));
    // Also catches paintings wholly off the screen: at width 1000, corners from 1100 to 1300 leave
    // both edges at 1000 and a width of 0.
    if (right - left < 1 || top - bottom < 1) return std::nullopt;
    const engine::Rect rect{left, bottom, right - left, top - bottom};
    // Another painting in front of this one's middle takes the tap.
    const engine::Vector2 middle{left + rect.width / 2, bottom + rect.height / 2};
    if (painting_tap::PaintingAt(engine(), middle) != painting) return std::nullopt;
    return rect;
}

std::string PaintingFocus::FocusName() const {
    const auto* painting = GetComponent<GalleryPainting>();
    return painting != nullptr ? painting->GetPictureName() : "painting";
}

void PaintingFocus::Submit() {
    auto* painting = GetComponent<GalleryPainting>();
    if (painting == nullptr) return;
    // A press of a key is as short as a tap.
    MenuCameraController::canShowMenu = true;
    // SelectImage returns at once while canShowMenu is false, so the flag has to be set before
    // this call.
    painting->SelectImage();
}
