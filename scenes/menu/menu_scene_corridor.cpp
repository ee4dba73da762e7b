// The room: floor, ceiling, walls and end walls of the corridor, its lights, and the camera
// that walks it. Each gallery has its own wall colour, so the player sees where one ends.

#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "progression/gallery/camera_move_to_destination.h"
#include "progression/gallery/camera_stop_on_entrance.h"
#include "progression/gallery/galery_camera_manager.h"
#include "progression/gallery/painting_tap.h"
#include "progression/menu_camera/corridor_framing.h"
#include "progression/menu_camera/menu_camera_controller.h"
#include "scenes/art/screen_sprites.h"
#include "scenes/menu/menu_scene_parts.h"

namespace menu_scene {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

constexpr float kHeight = 4.4f;  // floor to ceiling
constexpr float kBackZ = -9;     // the wall behind the camera's start
constexpr float kWallThickness = 0.3f;
constexpr float kLean = 1.2f;  // the eye's sideways reach either way
constexpr Color kFloor{0.42f, 0.3f, 0.2f, 1};
constexpr Color kCeiling{0.5f, 0.48f, 0.45f, 1};
constexpr Color kSkirting{0.2f, 0.16f, 0.13f, 1};
constexpr Color kLampPanel{1, 0.97f, 0.88f, 1};
constexpr Color kEndWall{0.72f, 0.65f, 0.56f, 1};
// Warm cream, sage and dusty blue, then round again.
constexpr Color kWallColors[] = {
    {0.84f, 0.77f, 0.66f, 1}, {0.64f, 0.73f, 0.64f, 1}, {0.62f, 0.69f, 0.8f, 1}};

GameObject& Unlit(GameObject& object) {
    object.GetComponent<engine::MeshRenderer>()->material().unlit = true;
    return object;
}

// The walls are lit evenly by the ceiling's lamps, as a gallery's are: unlit, in their colour.
void BuildWalls(GameObject& room, float fromZ, float toZ, Color color) {
    const float length = toZ - fromZ, middle = (fromZ + toZ) / 2;
    const float x = kWallX + 0.25f + kWallThickness / 2;
    for (const float side : {-1.0f, 1.0f}) {
        Unlit(Solid(room, "Wall", PrimitiveType::Cube, {side * x, kHeight / 2, middle},
                    {kWallThickness, kHeight, length}, color));
        Solid(room, "Skirting", PrimitiveType::Cube, {side * (x - 0.17f), 0.1f, middle},
              {0.06f, 0.2f, length}, kSkirting);
        Solid(room, "Rail", PrimitiveType::Cube, {side * (x - 0.17f), 3.3f, middle},
              {0.04f, 0.05f, length}, kSkirting);
    }
}

// Unlit panels down the middle of the ceiling. (Pools of light under them, blended over the
// floor, cost a software renderer three times the rest of the frame.)
void BuildLamps(GameObject& room, float fromZ, float toZ) {
    for (float z = fromZ + 4; z < toZ; z += 8) {
        GameObject& panel = Solid(room, "LampPanel", PrimitiveType::Cube, {0, kHeight - 0.03f, z},
                                  {1.6f, 0.04f, 3}, kLampPanel);
        panel.GetComponent<engine::MeshRenderer>()->material().unlit = true;
    }
}

}  // namespace

GameObject& Solid(GameObject& parent, const char* name, PrimitiveType mesh, Vector3 position,
                  Vector3 scale, Color color) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<engine::MeshFilter>().mesh = mesh;
    object.AddComponent<engine::MeshRenderer>().material().SetColor(color);
    return object;
}

// A soft round light drawn over what is behind it (unlit, blended).
GameObject& Glow(GameObject& parent, const char* name, Vector3 position, float size, Color color) {
    static const std::shared_ptr<engine::Sprite> glow = screen_sprites::GlowSprite(128);
    GameObject& object = parent.CreateChild(name);
    object.transform().SetLocalPosition(position);
    const float world = glow->worldSize().x;
    object.transform().SetLocalScale(Vector3{size / world, size / world, 1});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = glow;
    renderer.color = color;
    return object;
}

void BuildCorridor(MenuBuild& build, size_t galleries) {
    GameObject& room = build.scene.CreateGameObject("Corridor");
    build.endZ = EntranceZ(galleries - 1);
    const float length = build.endZ - kBackZ, middle = (build.endZ + kBackZ) / 2;
    Solid(room, "Floor", PrimitiveType::Cube, {0, -0.1f, middle}, {2 * kWallX + 1.2f, 0.2f, length},
          kFloor);
    Unlit(Solid(room, "Ceiling", PrimitiveType::Cube, {0, kHeight + 0.1f, middle},
                {2 * kWallX + 1.2f, 0.2f, length}, kCeiling));
    for (size_t g = 0; g < galleries; ++g) {
        const float from = g == 0 ? kBackZ : EntranceZ(g - 1);
        BuildWalls(room, from, EntranceZ(g), kWallColors[g % std::size(kWallColors)]);
        BuildLamps(room, from, EntranceZ(g));
    }
    for (const float z : {kBackZ, build.endZ}) {
        Unlit(Solid(room, "EndWall", PrimitiveType::Cube, {0, kHeight / 2, z},
                    {2 * kWallX + 1.2f, kHeight, kWallThickness}, kEndWall));
    }
    GameObject& sun = build.scene.CreateGameObject("Light");
    // Straight down and a little forward: the floor takes the light, the walls their ambient.
    sun.transform().SetEulerAngles({75, 0, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = {1, 0.96f, 0.9f, 1};
    light.intensity = 0.9f;
}

void BuildCamera(MenuBuild& build) {
    GameObject& object = build.scene.CreateGameObject("MenuCamera");
    object.transform().SetPosition({0, kCameraHeight, kCameraStartZ});
    // The eye leans sideways under a horizontal drag while its parent walks the corridor.
    GameObject& eye = object.CreateChild("Eye");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 62;
    camera.backgroundColor = {0.12f, 0.1f, 0.09f, 1};
    camera.framedByScene = true;
    auto& framing = eye.AddComponent<CorridorFraming>();
    framing.camera = camera;
    framing.designFieldOfView = camera.fieldOfView;
    build.eye = &camera;
    // The stops and the arrow checks are trigger volumes the camera walks into.
    auto& body = object.AddComponent<engine::SphereCollider>();
    body.isTrigger = true;
    body.radius = 0.3f;
    object.AddComponent<engine::Rigidbody>().isKinematic = true;
    build.cameraController = &object.AddComponent<MenuCameraController>();
    object.AddComponent<CameraStopOnEntrance>().cameraController = *build.cameraController;
    object.AddComponent<PaintingTap>();
    build.jumps = &object.AddComponent<CameraMoveToDestination>();
    build.jumps->menuCameraController = *build.cameraController;
    // A full drag across the screen leans 1.2 m, never closer than a metre to the paintings.
    auto& lean = eye.AddComponent<GaleryCameraManager>();
    lean.paddleRange = kLean;
    lean.paddleSensitivity = 1;
    lean.leftmaxRange = -kLean;
    lean.rightmaxRange = kLean;
    lean.walk = *build.cameraController;
    build.camera = &object;
}

}  // namespace menu_scene
