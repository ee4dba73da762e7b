// The paddle the player swings: a round blade on a short handle, tipped back so its face looks
// up the table toward the canvas it sends the drops to, in the skin's colours.

#include "platform/engine/transform.h"
#include "platform/graphics/blob_shadow.h"
#include "scenes/game/game_scene_layout.h"
#include "scenes/game/game_scene_look.h"
#include "scenes/game/game_scene_parts.h"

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

}  // namespace

void BuildPaddleModel(GameObject& skin, const PaddleLook& look) {
    GameObject& head = skin.CreateChild("Head");
    head.transform().SetLocalPosition({0, -kBladeDrop, 0});
    head.transform().SetLocalEulerAngles({kTilt, 0, 0});
    // The blade, and round its edge a thinner, wider rim in the skin's glow colour that lights
    // itself: the paddle stands at the dim near end of the table, and its outline must read
    // against the wood.
    Oval(head, "Blade", kBladeWidth, kBladeHeight, 0.07f, 0, look.primary);
    GameObject& rim =
        Oval(head, "Rim", kBladeWidth + 0.07f, kBladeHeight + 0.07f, 0.04f, 0, look.glow);
    rim.GetComponent<engine::MeshRenderer>()->material().unlit = true;
    // The handle leaves the blade's lower edge toward the player.
    Solid(head, "Handle", PrimitiveType::Capsule, {0, -kBladeHeight / 2 - 0.16f, 0},
          {0.09f, 0.13f, 0.07f}, look.secondary);
    Solid(head, "Collar", PrimitiveType::Cylinder, {0, -kBladeHeight / 2 - 0.02f, 0},
          {0.13f, 0.03f, 0.09f}, look.primary);

    auto& shadow = skin.AddComponent<engine::BlobShadow>();
    shadow.size = {0.85f, 0.6f};
    shadow.opacity = 0.55f;
    shadow.groundHeight = layout::kTableTop;
    shadow.fadeHeight = 4;
}

}  // namespace game_scene
