// The paddle the player swings: a round blade on a short handle, tipped back so its face looks
// up the table toward the canvas it sends the drops to, in the skin's colours.

#include "platform/engine/transform.h"
#include "platform/graphics/blob_shadow.h"
#include "scenes/game_scene_layout.h"
#include "scenes/game_scene_look.h"
#include "scenes/game_scene_parts.h"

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

// A flat oval facing the head's +z: a cylinder turned on its side.
GameObject& Oval(GameObject& parent, const char* name, float width, float height, float thickness,
                 float z, Color color, float smoothness) {
    GameObject& oval = Solid(parent, name, PrimitiveType::Cylinder, {0, 0, z},
                             {width, thickness / 2, height}, color);
    oval.transform().SetLocalEulerAngles({90, 0, 0});
    oval.GetComponent<engine::MeshRenderer>()->material().smoothness = smoothness;
    return oval;
}

}  // namespace

void BuildPaddleModel(GameObject& skin, const PaddleLook& look) {
    GameObject& head = skin.CreateChild("Head");
    head.transform().SetLocalPosition({0, -kBladeDrop, 0});
    head.transform().SetLocalEulerAngles({kTilt, 0, 0});
    // The playing face (toward the drops), a dark rim that outlines the blade against the
    // table, and the back the camera sees, in the skin's light glow colour: the back faces away
    // from the lights, and a darker colour would sink into the wood.
    Oval(head, "Face", kBladeWidth, kBladeHeight, 0.03f, 0.02f, look.primary, 0.45f);
    Oval(head, "Rim", kBladeWidth + 0.06f, kBladeHeight + 0.06f, 0.05f, 0, look.secondary, 0.3f);
    Oval(head, "Back", kBladeWidth, kBladeHeight, 0.03f, -0.02f, look.glow, 0.45f);
    // The handle leaves the blade's lower edge toward the player.
    GameObject& handle =
        Solid(head, "Handle", PrimitiveType::Capsule, {0, -kBladeHeight / 2 - 0.16f, 0},
              {0.09f, 0.13f, 0.07f}, look.secondary);
    handle.GetComponent<engine::MeshRenderer>()->material().smoothness = 0.25f;
    Solid(head, "Collar", PrimitiveType::Cylinder, {0, -kBladeHeight / 2 - 0.02f, 0},
          {0.13f, 0.03f, 0.09f}, look.primary);

    auto& shadow = skin.AddComponent<engine::BlobShadow>();
    shadow.size = {0.85f, 0.6f};
    shadow.opacity = 0.55f;
    shadow.groundHeight = layout::kTableTop;
    shadow.fadeHeight = 4;
}

}  // namespace game_scene
