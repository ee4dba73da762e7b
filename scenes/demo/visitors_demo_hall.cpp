// The visitors' viewing room: 12 m wide, 28 m deep, warm walls, a wooden floor and a row of
// framed colour-field paintings on each side, lit from above the camera.

#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "scenes/demo/visitors_demo_scene.h"

#include <cmath>
#include <memory>

namespace visitors_demo {
namespace {

using namespace engine;

constexpr float kHalfWidth = 6;
constexpr float kDepth = 28;
constexpr float kHeight = 4.5f;

std::shared_ptr<Material> Paint(Color colour, std::shared_ptr<Texture2D> texture = nullptr) {
    auto material = std::make_shared<Material>();
    material->SetColor(colour);
    material->mainTexture = std::move(texture);
    return material;
}

// The size becomes the box's own local scale, so a child of the box would be stretched by it: hang
// further objects on the unscaled parent, as Painting does.
void Box(GameObject& parent, const char* name, Vector3 centre, Vector3 size,
         const std::shared_ptr<Material>& paint) {
    GameObject& box = parent.CreateChild(name);
    box.transform().SetLocalPosition(centre);
    box.transform().SetLocalScale(size);
    box.AddComponent<MeshFilter>().mesh = PrimitiveType::Cube;
    box.AddComponent<MeshRenderer>().sharedMaterial = paint;
}

// Soft bands of two or three colours over a ground, like a colour-field canvas.
std::shared_ptr<Texture2D> ColourField(int index) {
    constexpr int kSize = 64;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    // Steps of 0.17 wrap at 1, so neighbouring canvases differ in hue: index 5 gives 0.85, index 6
    // gives 0.02.
    const float hue = std::fmod(0.17f * static_cast<float>(index), 1.0f);
    // The channels are cosines about a third of a turn apart, each between 0.2 and 1 times
    // `light`, so a light up to 1 stays within the colour range.
    auto tone = [hue](float shift, float light) {
        const float h = std::fmod(hue + shift, 1.0f) * 6.2831853f;
        return Color{light * (0.6f + 0.4f * std::cos(h)),
                     light * (0.6f + 0.4f * std::cos(h - 2.1f)),
                     light * (0.6f + 0.4f * std::cos(h + 2.1f)), 1};
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float v = static_cast<float>(y) / kSize;
            // The ripple moves only the lower limit of each band, by at most 0.03. The first band
            // ends at 0.45 and the second starts no lower than 0.52, so the ground shows between
            // them.
            const float edge = 0.03f * std::sin(static_cast<float>(x) * 0.4f + index);
            Color c = tone(0, 0.55f);
            if (v > 0.12f + edge && v < 0.45f) c = tone(0.08f, 0.95f);
            if (v > 0.55f - edge && v < 0.88f) c = tone(0.45f, 0.8f);
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    return texture;
}

void Painting(GameObject& hall, int index, float side, float z) {
    GameObject& frame = hall.CreateChild("Painting");
    // `side` is -1 for the left wall and 1 for the right, giving x = -5.95 or 5.95; the yaw
    // follows it, so local -z faces the room on both walls.
    frame.transform().SetPosition({side * (kHalfWidth - 0.05f), 2.1f, z});
    frame.transform().SetEulerAngles({0, side * 90, 0});
    Box(frame, "Frame", {0, 0, 0}, {2.3f, 1.7f, 0.06f}, Paint({0.72f, 0.58f, 0.3f, 1}));
    GameObject& canvas = frame.CreateChild("Canvas");
    // The frame's front face is at local z = -0.03; 5 mm more keeps the canvas from sharing its
    // depth and flickering.
    canvas.transform().SetLocalPosition({0, 0, -0.035f});
    canvas.transform().SetLocalScale({2.0f, 1.4f, 1});
    canvas.AddComponent<MeshFilter>().mesh = PrimitiveType::Quad;
    canvas.AddComponent<MeshRenderer>().sharedMaterial = Paint(Color::White(), ColourField(index));
}

}  // namespace

void BuildHall(Engine& engine) {
    GameObject& camera = engine.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    // At a visitor's eye height, a little back from the first stops: all twelve people are in
    // view, the nearest at about six metres, without an empty floor filling the frame.
    camera.transform().SetPosition({0, 1.8f, -2.0f});
    camera.transform().SetEulerAngles({4, 0, 0});
    auto& lens = camera.AddComponent<Camera>();
    lens.fieldOfView = 44;
    lens.backgroundColor = {0.16f, 0.14f, 0.13f, 1};

    GameObject& sun = engine.CreateGameObject("Ceiling Light");
    sun.transform().SetEulerAngles({58, 20, 0});
    sun.AddComponent<Light>().intensity = 0.9f;

    GameObject& hall = engine.CreateGameObject("Hall");
    Box(hall, "Floor", {0, -0.05f, kDepth / 2 - 2}, {2 * kHalfWidth, 0.1f, kDepth + 4},
        Paint({0.55f, 0.42f, 0.3f, 1}));
    const auto wall = Paint({0.86f, 0.82f, 0.74f, 1});
    Box(hall, "Left Wall", {-kHalfWidth - 0.1f, kHeight / 2, kDepth / 2 - 2},
        {0.2f, kHeight, kDepth + 4}, wall);
    Box(hall, "Right Wall", {kHalfWidth + 0.1f, kHeight / 2, kDepth / 2 - 2},
        {0.2f, kHeight, kDepth + 4}, wall);
    Box(hall, "Ceiling", {0, kHeight + 0.05f, kDepth / 2 - 2}, {2 * kHalfWidth, 0.1f, kDepth + 4},
        Paint({0.93f, 0.92f, 0.9f, 1}));
    Box(hall, "Back Wall", {0, kHeight / 2, kDepth + 0.1f}, {2 * kHalfWidth, kHeight, 0.2f}, wall);
    // Stops() uses the same z values, 3.5 to 23.5 in steps of 5, to stand visitors before the
    // paintings: change both together. Even indices hang left, odd ones right.
    for (int i = 0; i < 5; ++i) {
        const float z = 3.5f + 5.0f * static_cast<float>(i);
        Painting(hall, 2 * i, -1, z);
        Painting(hall, 2 * i + 1, 1, z);
    }
}

}  // namespace visitors_demo
