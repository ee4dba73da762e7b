// The entrances between the galleries: an arch with the gallery's progress bar and its
// threshold mark, the announcement under it, and a rope across the opening whose volume stops
// the camera until the entrance opens. The camera's jump points stand in front of each; the
// lobby at the start is an entrance without paintings, always open, so the back arrow returns
// there. A last volume keeps the camera off the end wall.

#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "progression/gallery/camera_move_to_destination.h"
#include "progression/gallery/gallery_entrance.h"
#include "progression/gallery/painting_prefab.h"
#include "progression/gallery/world_fill_bar.h"
#include "progression/gallery/world_label.h"
#include "scenes/menu/menu_scene_parts.h"
#include "scenes/screens/screen_look.h"

namespace menu_scene {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
namespace kit = engine::ui::kit;

namespace {

constexpr float kOpening = 3.2f;  // the arch's inner width
constexpr float kArchTop = 3.1f;
constexpr float kStopDepth = 6;    // deeper than a fast glide moves in one fixed step
// The stop reaches from 7 to 1 in front of the arch, so a point at 8 leaves 1 m to its near face,
// and 0.7 m once the camera's collider radius of 0.3 is taken off.
constexpr float kPointBefore = 8;  // the camera's jump point, in front of the stop
constexpr float kBarWidth = 6;     // the threshold mark's x runs 0..6 along it
constexpr Color kArch{0.46f, 0.34f, 0.23f, 1};
constexpr Color kRope{0.62f, 0.08f, 0.12f, 1};
constexpr Color kPost{0.8f, 0.66f, 0.3f, 1};

// Builds a trigger box centred on the given point in the parent's space. It only reports contact
// and pushes nothing; the tag is what tells a blocking volume from an arrow check.
engine::BoxCollider& Volume(GameObject& parent, const char* name, const char* tag, Vector3 at,
                            Vector3 size) {
    GameObject& object = parent.CreateChild(name);
    object.SetTag(tag);
    object.transform().SetLocalPosition(at);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return box;
}

// Each pier runs from the edge of the opening to the wall's inner face: 1.6 + side equals kWallX +
// 0.25. The height 4.4 repeats the corridor's floor-to-ceiling height, so the two must change
// together.
void BuildArch(GameObject& entrance) {
    const float side = (2 * kWallX + 0.5f - kOpening) / 2;
    for (const float sign : {-1.0f, 1.0f}) {
        Solid(entrance, "Pier", PrimitiveType::Cube, {sign * (kOpening / 2 + side / 2), 2.2f, 0},
              {side, 4.4f, 0.6f}, kArch);
    }
    // Centred at (3.1 + 4.4) / 2 = 3.75 and 1.3 high, the lintel fills exactly the space from the
    // top of the opening to the ceiling.
    Solid(entrance, "Lintel", PrimitiveType::Cube, {0, (kArchTop + 4.4f) / 2, 0},
          {kOpening, 4.4f - kArchTop, 0.6f}, kArch);
}

GalleryEntrance& BuildBar(GameObject& entrance, GalleryEntrance& gate) {
    GameObject& rail = entrance.CreateChild("ProgressRail");
    // The rail's origin is the bar's left end, so x along it runs from 0 to kBarWidth. At z -0.35
    // it stands 0.05 in front of the lintel's face at -0.3.
    rail.transform().SetLocalPosition({-kBarWidth / 2, 3.75f, -0.35f});
    Solid(rail, "Track", PrimitiveType::Cube, {kBarWidth / 2, 0, 0.02f}, {kBarWidth, 0.18f, 0.02f},
          {0.12f, 0.1f, 0.08f, 1});
    GameObject& bar = rail.CreateChild("Progress");
    bar.transform().SetLocalPosition({kBarWidth / 2, 0, 0});
    bar.transform().SetLocalScale({kBarWidth, 0.14f, 0.03f});
    // The fill is a unit cube that takes its whole size from the scale of its parent, the object
    // that carries the WorldFillBar.
    Solid(bar, "Fill", PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, {0.98f, 0.72f, 0.2f, 1})
        .GetComponent<engine::MeshRenderer>()
        ->material()
        .unlit = true;
    gate.progress = bar.AddComponent<WorldFillBar>();
    // The mark is a child of the rail, not of the scaled bar, so its x is a plain distance: 4
    // stands two thirds of the way along 6. Under the bar it would be stretched and its x
    // multiplied by the bar's scale.
    GameObject& mark = Solid(rail, "ThresholdArrow", PrimitiveType::Cube, {4, 0.3f, 0},
                             {0.16f, 0.16f, 0.04f}, {1, 1, 1, 1});
    mark.transform().SetLocalEulerAngles({0, 0, 45});
    gate.thresholdArrow = mark.transform();
    return gate;
}

// The text lives in the labels' canvas while its anchor stands in the world, just below the
// lintel, so build.labels must be set before this is called.
void BuildAnnouncement(MenuBuild& build, GameObject& entrance, GalleryEntrance& gate) {
    GameObject& anchor = entrance.CreateChild("AnnounceAnchor");
    anchor.transform().SetLocalPosition({0, 2.55f, -0.4f});
    const screen_look::ScreenLook look = screen_look::Tide();
    engine::ui::Image& card =
        kit::AddPanel(*build.labels, "Announce", kit::Pinned({0, 0}, {0, 0}, {560, 64}),
                      {Color{0.05f, 0.07f, 0.12f, 0.85f}, look.theme.panel.shape});
    card.gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& label = card.gameObject().AddComponent<WorldLabel>();
    label.anchor = anchor.transform();
    label.referenceDistance = 8;
    label.maxScale = 0.9f;
    label.maxDistance = 60;
    gate.announceText = kit::AddLabel(card.gameObject(), "AnnounceText", kit::Filling(6), "",
                                      look.theme.body.Sized(26).WithColor(look.accent));
}

// The rope and its posts belong to the stop, so they go when the entrance opens.
GameObject& BuildStop(GameObject& entrance) {
    GameObject& stop = entrance.CreateChild("CameraStop");
    // The centre at -3 - 1 = -4 with depth 6 spans z -7 to -1. The posts and the rope at -0.8 lie
    // behind its far face, so a camera walking in meets the volume well before it reaches them.
    Volume(stop, "Block", "BlockCamera", {0, kCameraHeight, -kStopDepth / 2 - 1},
           {2 * kWallX, 4, kStopDepth});
    for (const float sign : {-1.0f, 1.0f}) {
        Solid(stop, "Post", PrimitiveType::Cylinder, {sign * 1.3f, 0.5f, -0.8f}, {0.1f, 0.5f, 0.1f},
              kPost);
    }
    Solid(stop, "Rope", PrimitiveType::Cube, {0, 0.9f, -0.8f}, {2.6f, 0.06f, 0.06f}, kRope);
    GameObject& veil = Solid(stop, "Veil", PrimitiveType::Quad, {0, kArchTop / 2, -0.05f},
                             {kOpening, kArchTop, 1}, {0.55f, 0.75f, 1, 0.16f});
    veil.GetComponent<engine::MeshRenderer>()->material().unlit = true;
    return stop;
}

// The jump points and their entrances are parallel lists: the same index must mean the same place
// in both. Adding to them only through here keeps them in step.
void AddStop(MenuBuild& build, GameObject& point, GalleryEntrance& gate) {
    build.jumps->points.push_back(point.transform());
    build.jumps->entrances.push_back(gate);
    build.parts.entrances.push_back(&gate);
}

}  // namespace

// Reads what the other builders leave in build: the end of the corridor, the camera's jumps, the
// labels' canvas and the finished list of paintings. It has to run after all of them; an empty
// painting list would leave the gates without paintings.
void BuildEntrances(MenuBuild& build, size_t galleries) {
    GameObject& root = build.scene.CreateGameObject("Entrances");
    GameObject& lobby = root.CreateChild("Lobby");
    lobby.transform().SetLocalPosition({0, 0, kCameraStartZ});
    GameObject& lobbyPoint = lobby.CreateChild("CameraPoint");
    lobbyPoint.transform().SetLocalPosition({0, kCameraHeight, 0});
    // The lobby goes in first and so takes index 0 in the jump lists, with the entrances following
    // in walking order.
    AddStop(build, lobbyPoint, lobby.AddComponent<GalleryEntrance>());
    // The last gallery ends at the end wall and gets no entrance: three galleries make two.
    // Writing g + 1 < galleries rather than g < galleries - 1 avoids an unsigned wrap at zero.
    for (size_t g = 0; g + 1 < galleries; ++g) {
        GameObject& entrance = root.CreateChild("Entrance " + std::to_string(g + 1));
        entrance.transform().SetLocalPosition({0, 0, EntranceZ(g)});
        BuildArch(entrance);
        auto& gate = entrance.AddComponent<GalleryEntrance>();
        // Takes this gallery's slice of the paintings, cut short at the end of the list. With 10
        // to a gallery and 17 in all, g = 1 would take 10 to 16.
        for (size_t i = g * kPaintingsPerGallery;
             i < (g + 1) * kPaintingsPerGallery && i < build.parts.paintings.size(); ++i) {
            // A painting sits on a face whose parent is the wall mount, and the mount's parent is
            // the root that carries PaintingPrefab. Another level in that hierarchy would break
            // this climb.
            GameObject& mount = *build.parts.paintings[i]->gameObject().parent();
            gate.paintingPrefab.push_back(mount.parent()->GetComponent<PaintingPrefab>());
        }
        BuildBar(entrance, gate);
        BuildAnnouncement(build, entrance, gate);
        gate.cameraStop = BuildStop(entrance);
        // Spans z 0 to 2, from the middle of the arch inward, so a camera walking forward touches
        // it only on passing through.
        Volume(entrance, "CheckArrows", "CheckArrows", {0, kCameraHeight, 1}, {2 * kWallX, 4, 2});
        GameObject& point = entrance.CreateChild("CameraPoint");
        point.transform().SetLocalPosition({0, kCameraHeight, -kPointBefore});
        AddStop(build, point, gate);
    }
    GameObject& end = root.CreateChild("EndStop");
    end.transform().SetLocalPosition({0, 0, build.endZ});
    // Spans 8 to 2 in front of the end wall. No gate holds this volume, so unlike an entrance's
    // stop it does not go away when one opens.
    Volume(end, "Block", "BlockCamera", {0, kCameraHeight, -kStopDepth / 2 - 2},
           {2 * kWallX, 4, kStopDepth});
}

}  // namespace menu_scene
