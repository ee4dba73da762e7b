// The studio the run is played in: a wooden table running from the paddle to the easel, a
// painted brick wall behind the canvas, a concrete floor, and the lights: a sun from above and
// a lamp over the easel whose pool of light draws the eye to the painting and lets the room
// fall off into the dark around it.

#include "scenes/game/game_scene_look.h"

#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/run/show_table_button.h"
#include "gameplay/stage/color_manager.h"
#include "platform/engine/transform.h"
#include "platform/graphics/light.h"
#include "scenes/game/game_scene_layout.h"
#include "scenes/game/game_scene_parts.h"

#include <cmath>

namespace game_scene {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;

namespace {

// The wood tile holds four planks; at this width a plank is about as wide as a lane is long.
constexpr float kWoodTileWorld = 2.6f;
constexpr float kBrickTileWorld = 4.8f;  // four bricks of 1.2 by eight courses of 0.6
constexpr float kTableLength = 25;
constexpr float kTableWidth = 6.5f;
constexpr float kTableThickness = 0.3f;
constexpr float kWallZ = 27;
constexpr float kFloorY = -1.5f;
// A blue-grey paint: the colour theme turns its hue, keeping it muted and darker than the
// canvas, so the white cover and the painting stay the brightest things in view.
constexpr Color kWallPaint{0.42f, 0.45f, 0.55f, 1};
constexpr Color kLaneMark{1, 0.96f, 0.88f, 0.16f};
constexpr int kRoomSortingOrder = 1;

void Wear(GameObject& object, const std::shared_ptr<engine::Texture2D>& texture, Vector2 repeats) {
    if (!texture) return;
    engine::Material& material = object.GetComponent<engine::MeshRenderer>()->material();
    material.mainTexture = texture;
    material.mainTextureScale = repeats;
}

// Thin, faint stripes between the lanes, along the drops' last leg: from the bounce (x = 0.45 s
// at z = 8) to the paddle line (x = 0.405 s at z = 0), drawn on over the whole table top, and
// one across the table at the paddle line.
void BuildLaneMarks(GameObject& table) {
    constexpr float kNear = -1.9f;
    constexpr float kFar = 15;  // the outer stripes stay on the table
    constexpr float kBounceZ = 8;
    constexpr float kY = layout::kTableTop + 0.005f;
    constexpr float kWidth = 0.03f;
    GameObject& marks = table.CreateChild("LaneMarks");
    for (int lane = 0; lane <= 12; ++lane) {
        const float boundary = static_cast<float>(lane) - 6.5f;  // s between two lanes
        const float slope = boundary * (0.45f - 0.405f) / kBounceZ;
        const float centreZ = (kNear + kFar) / 2;
        const float centreX = boundary * 0.405f + slope * centreZ;
        const float length = (kFar - kNear) * std::sqrt(1 + slope * slope);
        GameObject& mark = Solid(marks, "LaneMark", PrimitiveType::Cube, {centreX, kY, centreZ},
                                 {kWidth, 0.01f, length}, kLaneMark);
        mark.transform().SetLocalEulerAngles({0, glm::degrees(std::atan(slope)), 0});
    }
    Solid(marks, "PaddleLine", PrimitiveType::Cube, {0, kY, layout::kEndMovePoint.z},
          {kTableWidth, 0.01f, 0.05f}, {1, 0.96f, 0.88f, 0.3f});
}

// From just before the paddle up to the canvas's foot, so the painting stands on it; a
// plinth under the top carries it down to the floor.
void BuildTable(engine::Scene& scene, const StudioLook& look) {
    GameObject& table = scene.CreateGameObject("Table");
    const float centreZ = -2 + kTableLength / 2;
    GameObject& top = Solid(table, "Top", PrimitiveType::Cube,
                            {0, layout::kTableTop - kTableThickness / 2, centreZ},
                            {kTableWidth, kTableThickness, kTableLength},
                            look.wood ? Color::White() : Color{0.45f, 0.3f, 0.19f, 1});
    // The top's u runs along the table (z), its v across (x): planks run down the table.
    Wear(top, look.wood, {kTableLength / kWoodTileWorld, kTableWidth / kWoodTileWorld});
    const float plinthTop = layout::kTableTop - kTableThickness;
    Solid(table, "Plinth", PrimitiveType::Cube, {0, (plinthTop + kFloorY) / 2, centreZ + 0.3f},
          {kTableWidth - 0.6f, plinthTop - kFloorY, kTableLength - 1.2f}, {0.16f, 0.12f, 0.1f, 1});
    BuildLaneMarks(table);
    scene.CreateGameObject("ShowTableButton").AddComponent<ShowTableButton>().table = table;
}

void BuildRoom(engine::Scene& scene, const StudioLook& look) {
    GameObject& room = scene.CreateGameObject("Studio");
    constexpr Vector2 kWallSize{72, 34};
    GameObject& wall =
        Solid(room, "Wall", PrimitiveType::Quad, {0, kFloorY + kWallSize.y / 2, kWallZ},
              {kWallSize.x, kWallSize.y, 1}, kWallPaint);
    Wear(wall, look.wall, kWallSize / kBrickTileWorld);
    wall.AddComponent<ColorChanger>();
    // The room is drawn after the set in front of it: what the table and the easel hide of it
    // costs nothing.
    wall.GetComponent<engine::MeshRenderer>()->sortingOrder = kRoomSortingOrder;
    // Plain: it shows only beside the table, at a glance. A Plane is 10 across: 72 wide, from
    // behind the camera to the wall.
    constexpr float kFloorDepth = 50;
    Solid(room, "Floor", PrimitiveType::Plane, {0, kFloorY, kWallZ - kFloorDepth / 2},
          {kWallSize.x / 10, 1, kFloorDepth / 10}, {0.3f, 0.29f, 0.28f, 1})
        .GetComponent<engine::MeshRenderer>()
        ->sortingOrder = kRoomSortingOrder;
    // A theme per scene: the wall's paint turns by one of these hues.
    scene.CreateGameObject("ColorManager").AddComponent<ColorManager>().possibleHueValues = {
        0, 40, 150, 210, 300};
}

void BuildLights(engine::Scene& scene) {
    // A dim room: little light from everywhere, so the lamp's pool shows.
    auto& room = scene.CreateGameObject("RoomLight").AddComponent<engine::Light>();
    room.type = engine::LightType::Ambient;
    room.color = {0.3f, 0.31f, 0.36f, 1};
    GameObject& sun = scene.CreateGameObject("Light");
    // From high up, so it lights the table's top more than the wall it faces.
    sun.transform().SetEulerAngles({62, -25, 0});
    auto& key = sun.AddComponent<engine::Light>();
    key.color = {1, 0.96f, 0.9f, 1};
    key.intensity = 0.7f;
    // Over the far end of the table, in front of the easel: the canvas's frame, the table under
    // it and the wall around it are lit; the near table and the room's edges are not.
    GameObject& lamp = scene.CreateGameObject("Lamp");
    lamp.transform().SetPosition({0, 9, 19});
    auto& pool = lamp.AddComponent<engine::Light>();
    pool.type = engine::LightType::Point;
    pool.color = {1, 0.9f, 0.75f, 1};
    pool.intensity = 1.7f;
    pool.range = 22;
}

}  // namespace

void BuildSet(engine::Scene& scene, const StudioLook& look) {
    BuildTable(scene, look);
    BuildRoom(scene, look);
    BuildLights(scene);
}

// An easel for the canvas: two legs from the floor to above the frame and a ledge under it.
void BuildEasel(GameObject& canvas, const StudioLook& look) {
    constexpr Color kEaselWood{0.5f, 0.36f, 0.24f, 1};
    const float frameBottom = -(PaintOnCanvas::kCanvasHeight + 0.5f) / 2;
    const float floor = kFloorY - layout::kCanvasCentre.y;  // in the canvas's frame
    const float top = -frameBottom + 1.2f;
    for (float x : {-4.5f, 4.5f}) {
        GameObject& leg =
            Solid(canvas, "EaselLeg", PrimitiveType::Cube, {x, (floor + top) / 2, 0.4f},
                  {0.35f, top - floor, 0.3f}, kEaselWood);
        Wear(leg, look.wood, {1, (top - floor) / kWoodTileWorld});
    }
    GameObject& ledge =
        Solid(canvas, "EaselLedge", PrimitiveType::Cube, {0, frameBottom - 0.15f, -0.05f},
              {PaintOnCanvas::kCanvasWidth + 1.2f, 0.3f, 0.7f}, kEaselWood);
    Wear(ledge, look.wood, {PaintOnCanvas::kCanvasWidth / kWoodTileWorld, 0.3f});
}

}  // namespace game_scene
