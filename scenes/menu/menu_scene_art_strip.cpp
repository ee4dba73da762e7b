// The overview of every painting: a picture strip in a room of its own below the corridor, with
// its camera, twelve pictures that recycle around the view, a sliding backdrop, and a screen
// with its title, a back button and the surface that takes drags, wheel turns and taps. The
// HUD's "All paintings" button opens it.

#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/texture2d.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "progression/gallery/art_gallery_background.h"
#include "progression/gallery/art_gallery_controller.h"
#include "progression/gallery/art_gallery_overview.h"
#include "progression/gallery/art_gallery_painting.h"
#include "progression/gallery/art_gallery_stop_scrolling.h"
#include "progression/gallery/camera_move_to_destination.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/world_image.h"
#include "progression/gallery/world_label.h"
#include "progression/menu_camera/menu_camera_controller.h"
#include "scenes/menu/menu_scene_parts.h"
#include "scenes/screens/screen_look.h"
#include "scenes/screens/screen_parts.h"

namespace menu_scene {

using engine::GameObject;
using engine::Vector3;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

constexpr int kSlots = 12;
// Twelve slots share one recycle step evenly. Slots 0 to 11 span eleven pitches, so a picture
// moved on by a whole step lands one pitch past the last one and the spacing stays even.
constexpr float kPitch = ArtGalleryPainting::kRecycleStep / kSlots;
constexpr float kPictureWidth = 0.92f;
constexpr float kRoomY = -100;  // far below the corridor's floor: its lights and walls stay out
constexpr float kViewX = 2.2f;  // the camera's x: the view runs from about -0.6 to 5
constexpr float kViewDistance = 5.9f;
constexpr int kScreenOrder = 8;  // over the selector and the popups

// A soft diamond lattice that tiles, so its slide reads as motion.
std::shared_ptr<engine::Texture2D> BackdropTexture() {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int d = std::abs(x - kSize / 2) + std::abs(y - kSize / 2);
            // d counts steps from the centre along both axes, so equal values form a diamond. The
            // line covers d from 30 to 32: its tips reach the edges, with d 32 at x 0 and 31 at x
            // 63 on the middle row, and so meet those of the next tile.
            const bool line = d > kSize / 2 - 3 && d < kSize / 2 + 1;
            pixels.push_back(line ? engine::Color32{44, 52, 74, 255}
                                  : engine::Color32{28, 33, 48, 255});
        }
    }
    texture->SetPixels32(pixels);
    // BuildBackdrop repeats the texture eight times each way, which takes its coordinates past 1;
    // without Repeat the lattice would not tile there.
    texture->wrapMode = engine::TextureWrapMode::Repeat;
    texture->Apply();
    return texture;
}

// Returns the ViewLeft child, not the camera, because that is the object BuildSlot gives to each
// picture as its mainCamera. The camera itself goes into the overview.
GameObject& BuildStripCamera(GameObject& room, ArtGalleryOverview& overview) {
    GameObject& object = room.CreateChild("ArtGalleryCamera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({kViewX, kRoomY, -kViewDistance});
    auto& camera = object.AddComponent<engine::Camera>();
    // At distance 5.9 half the view's height is 5.9 * tan(15 degrees), about 1.58. On a 16:9
    // screen that makes half the width about 2.81, hence the range noted at kViewX. A change to
    // this angle or to the distance moves both ends.
    camera.fieldOfView = 30;
    camera.depth = 1;
    camera.backgroundColor = {0.11f, 0.13f, 0.19f, 1};
    overview.stripCamera = camera;
    GameObject& left = object.CreateChild("ViewLeft");
    // Cancels the camera's x, so this marker starts at world x 0, level with slot 0. As a child of
    // the camera it keeps that offset when the camera moves.
    left.transform().SetLocalPosition({-kViewX, 0, 0});
    return left;
}

// The pictures stand at z 0 and the camera looks from negative z, so z 1.5 puts the backdrop
// behind them. The component is returned without its controller, which BuildArtStrip sets.
ArtGalleryBackground& BuildBackdrop(GameObject& room) {
    GameObject& quad = room.CreateChild("Backdrop");
    quad.transform().SetPosition({kViewX, kRoomY, 1.5f});
    quad.AddComponent<engine::MeshFilter>().mesh = engine::PrimitiveType::Quad;
    auto& renderer = quad.AddComponent<engine::MeshRenderer>();
    engine::Material& material = renderer.material();
    // Unlit, so the lattice keeps its own colours in a room that the corridor's lights do not
    // reach.
    material.unlit = true;
    material.mainTexture = BackdropTexture();
    material.mainTextureScale = {8, 8};
    return quad.AddComponent<ArtGalleryBackground>();
}

// One recycling picture: a dark frame, the picture, and the caption under it on the screen.
ArtGalleryOverview::Slot BuildSlot(GameObject& room, GameObject& screen, GameObject& viewLeft,
                                   int index, const screen_look::ScreenLook& look) {
    GameObject& object = room.CreateChild("Picture " + std::to_string(index + 1));
    object.transform().SetPosition({kPitch * static_cast<float>(index), kRoomY, 0});
    auto& place = object.AddComponent<ArtGalleryPainting>();
    place.mainCamera = viewLeft;
    // Ids start at 1 while the slot index starts at 0. BuildArtStrip's lastId counts the same way.
    place.idInStructure = index + 1;
    // The frame is 0.06 larger than the picture both ways, 0.98 by about 0.65, which leaves a
    // border of 0.03 on each side. Its centre at z 0.03 and depth of 0.02 keep its front face at
    // 0.02, just behind the picture, so the two do not fight for the same depth.
    Solid(object, "Frame", engine::PrimitiveType::Cube, {0, 0, 0.03f},
          {kPictureWidth + 0.06f, kPictureWidth * 0.645f + 0.06f, 0.02f}, {0.36f, 0.26f, 0.15f, 1})
        .GetComponent<engine::MeshRenderer>()
        ->material()
        .unlit = true;
    GameObject& image = object.CreateChild("Image");
    // A thumbnail sprite from GalleryPaintings is one unit wide, since its pixels per unit equal
    // its width. This scale is therefore the picture's width in world units, and its height
    // follows from its proportions.
    image.transform().SetLocalScale({kPictureWidth, kPictureWidth, 1});
    image.AddComponent<engine::SpriteRenderer>();
    auto& picture = image.AddComponent<WorldImage>();
    GameObject& anchor = object.CreateChild("CaptionAnchor");
    // Half a unit below the picture's centre, which clears the frame's lower edge at about -0.33.
    anchor.transform().SetLocalPosition({0, -0.5f, 0});

    // The card is a child of the screen while its anchor stays in the room; WorldLabel is what
    // links the two. It starts fully transparent, so nothing shows in the corner where it is first
    // pinned.
    GameObject& card = kit::AddRect(screen, "Caption", kit::Pinned({0, 0}, {0, 0}, {200, 110}));
    card.AddComponent<ui::CanvasGroup>().SetAlpha(0);
    auto& follow = card.AddComponent<WorldLabel>();
    follow.anchor = anchor.transform();
    // The same constant places the camera in front of the pictures at z 0, so the captions'
    // reference follows when that distance is changed.
    follow.referenceDistance = kViewDistance;
    follow.maxScale = 1;
    place.text = kit::AddLabel(card, "Place", kit::Centered({0.5f, 1}, {0, -14}, {80, 26}), "",
                               look.theme.heading.Sized(20).WithColor(look.accent));
    ui::Text& caption =
        kit::AddLabel(card, "Text", kit::Centered({0.5f, 1}, {0, -62}, {200, 70}), "",
                      look.theme.caption.Sized(16).WithColor({0.92f, 0.9f, 0.85f, 1}));
    return {place, picture, caption, -1};
}

GameObject& BuildScreen(MenuBuild& build, ArtGalleryOverview& overview,
                        ArtGalleryController& controller, const screen_look::ScreenLook& look) {
    GameObject& screen =
        screen_parts::AddScreen(build.scene, "ArtGalleryOverviewScreen", kScreenOrder, look);
    // Transparent but still a raycast target, so it takes pointer events over the whole screen. It
    // is added before the Back button, which then lies above it and gets its own clicks.
    ui::Image& surface = kit::AddImage(screen, "StripSurface", kit::Filling(), {0, 0, 0, 0});
    surface.raycastTarget = true;
    auto& trigger = surface.gameObject().AddComponent<ui::EventTrigger>();
    trigger.onPointerDown.Subscribe(controller, [&controller](const ui::PointerEventData& e) {
        controller.OnPointDown(e.position);
    });
    trigger.onDrag.Subscribe(controller, [&controller](const ui::PointerEventData& e) {
        controller.OnPointDrag(e.position);
    });
    trigger.onPointerUp.Subscribe(controller, [&controller](const ui::PointerEventData& e) {
        controller.OnPointUP(e.position);
    });
    trigger.onScroll.Subscribe(controller, [&controller](const ui::PointerEventData& e) {
        // The sign is turned round: a wheel delta of 1 reaches the controller as -1.
        controller.Scroll(-e.scrollDelta.y);
    });
    trigger.onPointerClick.Subscribe(overview, [&overview](const ui::PointerEventData& e) {
        // A release after a drag can also arrive as a click. Without this test, letting go of the
        // strip would pick whichever painting was under the pointer.
        if (!e.dragging) overview.Tap(e.position);
    });
    kit::AddLabel(screen, "Title", kit::Centered({0.5f, 1}, {0, -44}, {600, 48}), "All paintings",
                  look.theme.title.Sized(38));
    kit::AddLabel(screen, "Help", kit::Centered({0.5f, 0}, {0, 40}, {820, 30}),
                  "Drag or scroll along the strip  \u00B7  tap a painting to walk to it",
                  look.theme.caption);
    ui::Button& back =
        kit::AddButton(screen, "CloseOverview", kit::Pinned({0, 1}, {24, -24}, {150, 56}), "Back",
                       look.theme.secondaryButton);
    back.isCancel = true;
    back.onClick.Subscribe(overview, [&overview] { overview.Close(); });
    return screen;
}

}  // namespace

// Needs the camera, the overlay and the paintings to be built already: it dereferences the eye,
// the camera controller, the jumps, the labels and the HUD, and copies the list of paintings. Run
// before the paintings exist, it would leave that list empty and lastId at 0.
void BuildArtStrip(MenuBuild& build) {
    const screen_look::ScreenLook look = screen_look::Tide();
    // The overview sits outside the room that it receives as its strip, so switching the room off
    // would not switch off the component that has to open it again.
    GameObject& holder = build.scene.CreateGameObject("ArtGalleryOverview");
    auto& overview = holder.AddComponent<ArtGalleryOverview>();
    GameObject& room = build.scene.CreateGameObject("ArtGalleryStrip");
    auto& controller = room.AddComponent<ArtGalleryController>();
    GameObject& viewLeft = BuildStripCamera(room, overview);
    BuildBackdrop(room).artGalleryController = controller;
    // The screen comes before the slots because each slot hangs its caption card on it.
    GameObject& screen = BuildScreen(build, overview, controller, look);
    for (int i = 0; i < kSlots; ++i) {
        ArtGalleryOverview::Slot slot = BuildSlot(room, screen, viewLeft, i, look);
        // Read the transform before the next line moves the slot away.
        controller.pictures.push_back(slot.place->transform());
        overview.slots.push_back(std::move(slot));
    }
    auto& stops = room.AddComponent<ArtGalleryStopScrolling>();
    stops.artGalleryController = controller;
    stops.artGalleryPainting = overview.slots.front().place;
    for (const auto& slot : overview.slots)
        stops.allPaintings.push_back(slot.place);
    // With ids counted from 1, the number of paintings is also the last id: 13 paintings give 13,
    // however few slots there are.
    stops.lastId = static_cast<int>(build.parts.paintings.size());

    overview.strip = room;
    overview.screen = screen;
    overview.corridorCamera = *build.eye;
    overview.walk = *build.cameraController;
    overview.jumps = *build.jumps;
    // The button that opens the overview is a child of the HUD, so it belongs to what is hidden
    // here.
    overview.hiddenWhileOpen = {*build.labels, *build.hud};
    for (GalleryPainting* painting : build.parts.paintings)
        overview.paintings.push_back(*painting);
    // One material for each state, held by the overview and not made anew for every slot.
    overview.unfinished = std::make_shared<engine::Material>();
    overview.unfinished->SetColor({0.9f, 0.9f, 0.9f, 1});
    overview.locked = std::make_shared<engine::Material>();
    overview.locked->SetColor({0.3f, 0.3f, 0.34f, 1});  // darker than a painting still to finish

    ui::Button& open =
        kit::AddButton(*build.hud, "AllPaintings", kit::Pinned({1, 1}, {-24, -24}, {210, 56}),
                       "All paintings", look.theme.secondaryButton);
    open.onClick.Subscribe(overview, [&overview] { overview.Open(); });
}

}  // namespace menu_scene
