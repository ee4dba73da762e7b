// The lobby's decorations: two of three wall pieces beside the first paintings and two of four
// floor pieces in front of the camera's start, chosen anew at each visit (DecorateManager).

#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "progression/menu_camera/decorate_manager.h"
#include "scenes/menu/menu_scene_parts.h"

namespace menu_scene {

using engine::Color;
using engine::GameObject;
using engine::Prefab;
using engine::PrimitiveType;

namespace {

constexpr Color kGold{0.78f, 0.63f, 0.3f, 1};
constexpr Color kDarkWood{0.25f, 0.17f, 0.11f, 1};
constexpr Color kStone{0.9f, 0.89f, 0.86f, 1};

// Each entry pairs a name with a function that builds the piece under the root it is given. Wall
// pieces are centred on that root and show their -z side to the corridor, so the part whose front
// reaches the lower z covers the others.
std::vector<Prefab> Walls() {
    return {
        {"Plaque",
         [](GameObject& root) {
             // The plate's front lies at z 0 - 0.025 = -0.025 and the trim's at 0.01 - 0.015 =
             // -0.005, so the larger trim shows only as a border 0.05 wide.
             Solid(root, "Plate", PrimitiveType::Cube, {0, 0, 0}, {1.5f, 0.55f, 0.05f}, kDarkWood);
             Solid(root, "Trim", PrimitiveType::Cube, {0, 0, 0.01f}, {1.6f, 0.65f, 0.03f}, kGold);
         }},
        {"Relief",
         [](GameObject& root) {
             const Color colours[] = {
                 {0.85f, 0.3f, 0.25f, 1}, {0.95f, 0.75f, 0.25f, 1}, {0.25f, 0.45f, 0.75f, 1}};
             // The offset runs -0.45, 0, 0.45 for x and y alike, which makes a rising diagonal;
             // blocks 0.5 wide overlap by 0.05 at their corners. The bound must match the number
             // of colours.
             for (int i = 0; i < 3; ++i) {
                 const float at = -0.45f + 0.45f * static_cast<float>(i);
                 Solid(root, "Block", PrimitiveType::Cube, {at, at, 0}, {0.5f, 0.5f, 0.08f},
                       colours[i]);
             }
         }},
        {"Mirror",
         [](GameObject& root) {
             Solid(root, "Frame", PrimitiveType::Cube, {0, 0, 0.01f}, {0.8f, 1.9f, 0.04f}, kGold);
             Solid(root, "Glass", PrimitiveType::Cube, {0, 0, 0}, {0.7f, 1.8f, 0.04f},
                   {0.75f, 0.8f, 0.85f, 1});
         }},
    };
}

// Floor pieces are built upward from y 0, unlike the wall pieces, because their areas lie at floor
// height.
std::vector<Prefab> Floors() {
    return {
        {"Bench",
         [](GameObject& root) {
             Solid(root, "Seat", PrimitiveType::Cube, {0, 0.45f, 0}, {0.5f, 0.08f, 1.6f},
                   kDarkWood);
             // The legs span y 0 to 0.44 and the seat starts at 0.41, so they sink 0.03 into it
             // and leave no gap.
             for (const float z : {-0.65f, 0.65f})
                 Solid(root, "Leg", PrimitiveType::Cube, {0, 0.22f, z}, {0.45f, 0.44f, 0.08f},
                       {0.12f, 0.12f, 0.12f, 1});
         }},
        {"Plant",
         [](GameObject& root) {
             Solid(root, "Pot", PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.5f, 0.3f, 0.5f},
                   {0.62f, 0.32f, 0.2f, 1});
             Solid(root, "Leaves", PrimitiveType::Sphere, {0, 0.95f, 0}, {0.85f, 1.0f, 0.85f},
                   {0.25f, 0.5f, 0.27f, 1});
         }},
        {"Plinth",
         [](GameObject& root) {
             Solid(root, "Column", PrimitiveType::Cube, {0, 0.5f, 0}, {0.5f, 1, 0.5f}, kStone);
             Solid(root, "Sculpture", PrimitiveType::Sphere, {0, 1.2f, 0}, {0.4f, 0.4f, 0.4f},
                   {0.72f, 0.5f, 0.3f, 1});
         }},
        {"Vase",
         [](GameObject& root) {
             Solid(root, "Body", PrimitiveType::Sphere, {0, 0.35f, 0}, {0.5f, 0.7f, 0.5f},
                   {0.2f, 0.35f, 0.6f, 1});
             Solid(root, "Neck", PrimitiveType::Cylinder, {0, 0.8f, 0}, {0.18f, 0.15f, 0.18f},
                   {0.2f, 0.35f, 0.6f, 1});
         }},
    };
}

}  // namespace

void BuildDecorations(MenuBuild& build) {
    GameObject& root = build.scene.CreateGameObject("Decorations");
    root.SetActive(false);  // the lists first, then the enable places them
    auto& manager = root.AddComponent<DecorateManager>();
    manager.Wall = Walls();
    manager.Floor = Floors();
    // Two floor spots, then two wall spots. The wall spots lie 0.05 in front of the wall's inner
    // face at kWallX + 0.25, so a piece reaching further back than z 0.05 would cut into the wall.
    // The turns of -90 and 90 point each piece's -z side into the corridor.
    const struct {
        engine::Vector3 at;
        float turn;
    } areas[] = {{{-2.7f, 0, -1.2f}, 0},
                 {{2.7f, 0, -1.2f}, 0},
                 {{-kWallX - 0.2f, 2.1f, -0.5f}, -90},
                 {{kWallX + 0.2f, 2.1f, -0.5f}, 90}};
    for (const auto& area : areas) {
        GameObject& object = root.CreateChild("Area");
        object.transform().SetLocalPosition(area.at);
        object.transform().SetLocalEulerAngles({0, area.turn, 0});
        manager.Area.push_back(object.transform());
    }
    root.SetActive(true);
}

}  // namespace menu_scene
