// The paddle the player swings: a blade on a short handle, tipped back so its face looks up the
// table toward the canvas it sends the drops to, in the skin's colours and outline. The skin's
// length and width size the blade about the starting skin's (1.6 and 0.28), held within a
// fifth of it either way: what bats is the same volume for every skin.

#include "platform/engine/math.h"
#include "platform/engine/transform.h"
#include "platform/graphics/blob_shadow.h"
#include "scenes/game/game_scene_layout.h"
#include "scenes/game/game_scene_look.h"
#include "scenes/game/game_scene_parts.h"

#include <algorithm>
#include <cmath>

namespace game_scene {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

namespace {

// Tipped back a little from upright, its face toward the drops and the canvas above them:
// from behind and above, the camera sees the blade's back nearly whole. The blade hangs a
// little below the line the drops come in on, so a drop shows over its top edge until the last
// moment and meets the blade's upper half.
constexpr float kTilt = -15;
constexpr float kBladeDrop = 0.12f;
// Blade width about the hit volume's reach (a drop within 0.25 of the centre is batted), so
// what the player sees is what bats.
constexpr float kBladeWidth = 0.56f;
constexpr float kBladeHeight = 0.5f;

// A flat oval facing the head's +z, `thickness` through: a cylinder turned on its side.
GameObject& Oval(GameObject& parent, const char* name, float width, float height, float thickness,
                 float z, Color color) {
    GameObject& oval = Solid(parent, name, PrimitiveType::Cylinder, {0, 0, z},
                             {width, thickness / 2, height}, color);
    oval.transform().SetLocalEulerAngles({90, 0, 0});
    return oval;
}

// A flat box facing the head's +z, turned `roll` degrees about its face's normal.
GameObject& Slab(GameObject& parent, const char* name, engine::Vector3 at, float width,
                 float height, float thickness, float roll, Color color) {
    GameObject& slab =
        Solid(parent, name, PrimitiveType::Cube, at, {width, height, thickness}, color);
    slab.transform().SetLocalEulerAngles({0, 0, roll});
    return slab;
}

GameObject& Glowing(GameObject& part) {
    part.GetComponent<engine::MeshRenderer>()->material().unlit = true;
    return part;
}

// The blade's body in the primary colour and, round its edge, a thinner, wider rim in the
// glow colour that lights itself: the paddle stands at the dim near end of the table, and its
// outline must read against the wood. Each shape adds its own features in the glow colour.
void Blade(GameObject& head, const PaddleLook& look, float w, float h) {
    constexpr float kThick = 0.07f, kRim = 0.07f;
    const Color body = look.primary, edge = look.glow;
    switch (look.shape) {
        case PaddleShape::Plank:
            Slab(head, "Blade", {0, 0, 0}, w, h, kThick, 0, body);
            Glowing(Slab(head, "Rim", {0, 0, 0}, w + kRim, h + kRim, kThick * 0.6f, 0, edge));
            break;
        case PaddleShape::Rounded:
            Oval(head, "Blade", w, h, kThick, 0, body);
            Glowing(Oval(head, "Rim", w + kRim, h + kRim, kThick * 0.6f, 0, edge));
            break;
        case PaddleShape::Wave:
            // Three lobes stepping up and down across the blade.
            for (int i = -1; i <= 1; ++i) {
                const float x = static_cast<float>(i) * w / 3;
                const float y = i == 0 ? h * 0.08f : -h * 0.05f;
                GameObject& lobe =
                    Oval(head, i == 0 ? "Blade" : "Lobe", w * 0.44f, h * 0.9f, kThick, 0, body);
                lobe.transform().SetLocalPosition({x, y, 0});
                GameObject& rim =
                    Oval(head, "Rim", w * 0.44f + kRim, h * 0.9f + kRim, kThick * 0.6f, 0, edge);
                rim.transform().SetLocalPosition({x, y, 0});
                Glowing(rim);
            }
            break;
        case PaddleShape::Flame:
            Oval(head, "Blade", w, h * 0.8f, kThick, 0, body);
            Glowing(Oval(head, "Rim", w + kRim, h * 0.8f + kRim, kThick * 0.6f, 0, edge));
            // Tongues rising from the top.
            for (int i = -1; i <= 1; ++i) {
                const float size = i == 0 ? w * 0.32f : w * 0.22f;
                Glowing(Slab(head, "Tongue", {static_cast<float>(i) * w * 0.26f, h * 0.4f, 0}, size,
                             size, kThick * 0.8f, 45, edge));
            }
            break;
        case PaddleShape::Ribbon:
            // A narrow band turned across the blade, with a loop of glow at each end.
            Slab(head, "Blade", {0, 0, 0}, w, h * 0.55f, kThick, -12, body);
            Glowing(
                Slab(head, "Rim", {0, 0, 0}, w + kRim, h * 0.55f + kRim, kThick * 0.6f, -12, edge));
            for (const float side : {-1.0f, 1.0f})
                Glowing(Oval(head, "Loop", w * 0.22f, h * 0.5f, kThick * 0.7f, 0, edge))
                    .transform()
                    .SetLocalPosition({side * w * 0.55f, side * h * 0.12f, 0});
            break;
        case PaddleShape::Blade:
            // A long diamond.
            Slab(head, "Blade", {0, 0, 0}, w * 0.62f, h * 0.62f, kThick, 45, body);
            Glowing(Slab(head, "Rim", {0, 0, 0}, w * 0.62f + kRim, h * 0.62f + kRim, kThick * 0.6f,
                         45, edge));
            break;
        case PaddleShape::Star:
            Oval(head, "Blade", w * 0.8f, h * 0.8f, kThick, 0, body);
            for (int i = 0; i < 5; ++i) {
                const float angle = static_cast<float>(i) * 72;
                const float radians = angle * engine::Mathf::Deg2Rad;
                Glowing(Slab(head, "Point",
                             {std::sin(radians) * w * 0.42f, std::cos(radians) * h * 0.42f, 0},
                             w * 0.2f, w * 0.2f, kThick * 0.8f, 45 - angle, edge));
            }
            Glowing(Oval(head, "Rim", w * 0.8f + kRim, h * 0.8f + kRim, kThick * 0.6f, 0, edge));
            break;
        case PaddleShape::Crest:
            // A shield: a square top over a round bottom, three studs along its top edge.
            Slab(head, "Blade", {0, h * 0.15f, 0}, w, h * 0.6f, kThick, 0, body);
            Oval(head, "Point", w, h * 0.8f, kThick, 0, body)
                .transform()
                .SetLocalPosition({0, -h * 0.08f, 0});
            Glowing(Slab(head, "Rim", {0, h * 0.15f, 0}, w + kRim, h * 0.6f + kRim, kThick * 0.6f,
                         0, edge));
            for (int i = -1; i <= 1; ++i) {
                Glowing(Solid(head, "Stud", PrimitiveType::Sphere,
                              {static_cast<float>(i) * w * 0.36f, h * 0.5f, 0},
                              engine::Vector3{w * 0.14f}, edge));
            }
            break;
    }
}

}  // namespace

void BuildPaddleModel(GameObject& skin, const PaddleLook& look) {
    GameObject& head = skin.CreateChild("Head");
    head.transform().SetLocalPosition({0, -kBladeDrop, 0});
    head.transform().SetLocalEulerAngles({kTilt, 0, 0});
    const float lengthScale = std::clamp(look.length / 1.6f, 0.8f, 1.2f);
    const float widthScale = std::clamp(look.width / 0.28f, 0.8f, 1.2f);
    Blade(head, look, kBladeWidth * widthScale, kBladeHeight * lengthScale);
    // The handle leaves the blade's lower edge toward the player.
    const float bottom = -kBladeHeight * lengthScale / 2;
    Solid(head, "Handle", PrimitiveType::Capsule, {0, bottom - 0.16f, 0}, {0.09f, 0.13f, 0.07f},
          look.secondary);
    Solid(head, "Collar", PrimitiveType::Cylinder, {0, bottom - 0.02f, 0}, {0.13f, 0.03f, 0.09f},
          look.primary);

    auto& shadow = skin.AddComponent<engine::BlobShadow>();
    shadow.size = {0.85f, 0.6f};
    shadow.opacity = 0.55f;
    shadow.groundHeight = layout::kTableTop;
    shadow.fadeHeight = 4;
}

}  // namespace game_scene
