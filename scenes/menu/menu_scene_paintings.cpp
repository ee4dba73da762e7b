// The paintings on the two walls: the gallery's lanes hold one object per row of the table
// (even rows left, odd rows right), each a frame with its picture, the cover of a painting not
// yet completed, its progress bar and glow, a picture lamp, and the hint that a tap on a locked
// painting brings up with the condition's message.

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/painting_focus.h"
#include "progression/gallery/painting_plate.h"
#include "progression/gallery/painting_prefab.h"
#include "progression/gallery/watch_ad_button.h"
#include "progression/gallery/world_fill_bar.h"
#include "progression/gallery/world_image.h"
#include "progression/gallery/world_label.h"
#include "scenes/menu/menu_scene_parts.h"
#include "scenes/screens/gold_screens.h"
#include "scenes/screens/screen_look.h"

#include <algorithm>
#include <iterator>

namespace menu_scene {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
namespace anim = engine::anim;
namespace kit = engine::ui::kit;

namespace {

constexpr float kPictureWidth = 2.3f;
constexpr float kPictureHeight = kPictureWidth * 0.645f;
constexpr float kCentreY = 1.95f;  // a little above the eye
// Each lane turns its paintings by Gallery::kLaneTurn; the wall mount turns them the rest of
// the way to face the corridor, so together they lean 10 degrees toward a visitor walking in.
constexpr float kMountTurn = 90 - 2 * Gallery::kLaneTurn;
constexpr Color kFrame{0.33f, 0.22f, 0.12f, 1};
constexpr Color kMat{0.96f, 0.95f, 0.92f, 1};
constexpr Color kBarTrack{0.2f, 0.18f, 0.16f, 1};
constexpr Color kBarFill{0.98f, 0.72f, 0.2f, 1};

std::shared_ptr<anim::AnimatorController> HintController() {
    auto show = std::make_shared<anim::AnimationClip>("HintAnimation", 0.35f);
    show->AddTransformCurve("", anim::TransformChannel::LocalScale,
                            {{0, Vector3{0}}, {0.25f, Vector3{1.1f}}, {0.35f, Vector3{1}}});
    auto hide = std::make_shared<anim::AnimationClip>("ShowHintAnimation", 0.25f);
    hide->AddTransformCurve("", anim::TransformChannel::LocalScale,
                            {{0, Vector3{1}}, {0.25f, Vector3{0}}});
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState("HintAnimation", show).AddState("ShowHintAnimation", hide);
    return controller;
}

GameObject& Picture(GameObject& parent, const char* name, float z) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetLocalPosition({0, 0, z});
    object.transform().SetLocalScale(Vector3{kPictureWidth, kPictureWidth, 1});
    object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<WorldImage>();
    return object;
}

WorldFillBar& Bar(GameObject& parent, const char* name, float y, Vector3 size, Color fill,
                  bool lit) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetLocalPosition({0, y, -0.03f});
    object.transform().SetLocalScale(size);
    GameObject& filled = Solid(object, "Fill", PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, fill);
    filled.GetComponent<engine::MeshRenderer>()->material().unlit = !lit;
    auto& bar = object.AddComponent<WorldFillBar>();
    return bar;
}

// The hint: a card over the painting's lower half, anchored in the labels' canvas.
engine::ui::Text& HintCard(GameObject& labels, engine::Transform& anchor) {
    const screen_look::ScreenLook look = screen_look::Tide();
    engine::ui::Image& card =
        kit::AddPanel(labels, "HintCard", kit::Pinned({0, 0}, {0, 0}, {330, 96}),
                      {Color{0.07f, 0.1f, 0.18f, 0.92f}, look.theme.panel.shape});
    card.gameObject().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0);
    card.gameObject().AddComponent<WorldLabel>().anchor = anchor;
    kit::AddLabel(card.gameObject(), "Title", kit::Centered({0.5f, 1}, {0, -22}, {300, 28}),
                  "Locked", look.theme.caption.WithColor(look.accent));
    return kit::AddLabel(card.gameObject(), "Condition",
                         kit::Centered({0.5f, 0}, {0, 32}, {310, 40}), "",
                         look.theme.body.Sized(22));
}

// The name plate under the painting's bar, read from a few steps away; beyond that it fades
// out, so the plates of the far walls never stack up.
void NamePlate(GameObject& labels, GameObject& face, GalleryPainting& painting, float y) {
    const screen_look::ScreenLook look = screen_look::Tide();
    GameObject& anchor = face.CreateChild("PlateAnchor");
    anchor.transform().SetLocalPosition({0, y, -0.05f});
    engine::ui::Image& plate =
        kit::AddPanel(labels, "NamePlate", kit::Pinned({0, 0}, {0, 0}, {230, 58}),
                      {Color{0.08f, 0.07f, 0.06f, 0.85f}, look.theme.panel.shape});
    GameObject& object = plate.gameObject();
    object.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0);
    auto& label = object.AddComponent<WorldLabel>();
    label.anchor = anchor.transform();
    label.maxDistance = 14;
    auto& names = object.AddComponent<PaintingPlate>();
    names.painting = painting;
    names.title = kit::AddLabel(object, "Name", kit::Centered({0.5f, 1}, {0, -18}, {214, 26}), "",
                                look.theme.body.Sized(20).WithColor(kMat));
    names.state = kit::AddLabel(object, "State", kit::Centered({0.5f, 0}, {0, 15}, {214, 20}), "",
                                look.theme.caption.Sized(15).WithColor(kBarFill));
}

GalleryPainting& Mount(GameObject& root, bool left, MenuBuild& build,
                       const std::shared_ptr<engine::Material>& blackAndWhite,
                       const std::shared_ptr<engine::Sprite>& locked) {
    GameObject& wall = root.CreateChild("Wall");
    wall.transform().SetLocalEulerAngles({0, left ? -kMountTurn : kMountTurn, 0});
    GameObject& face = wall.CreateChild("Painting");
    face.transform().SetLocalPosition({0, kCentreY, 0});
    Solid(face, "Frame", PrimitiveType::Cube, {0, 0, 0.06f},
          {kPictureWidth + 0.34f, kPictureHeight + 0.34f, 0.1f}, kFrame);
    Solid(face, "Mat", PrimitiveType::Cube, {0, 0, 0.005f},
          {kPictureWidth + 0.14f, kPictureHeight + 0.14f, 0.02f}, kMat);
    Solid(face, "Lamp", PrimitiveType::Cube, {0, kPictureHeight / 2 + 0.32f, -0.12f},
          {0.9f, 0.06f, 0.14f}, {0.15f, 0.13f, 0.1f, 1});
    Glow(face, "LampGlow", {0, kPictureHeight / 2 + 0.1f, 0.0f}, 2.8f, {1, 0.9f, 0.65f, 0.3f});
    auto& painting = face.AddComponent<GalleryPainting>();
    face.AddComponent<PaintingFocus>();
    painting.imageToShow = Picture(face, "Picture", -0.012f).GetComponent<WorldImage>();
    painting.cover = Picture(face, "Cover", -0.02f).GetComponent<WorldImage>();
    painting.blackAndWhite = blackAndWhite;
    painting.lockedPainting = locked;
    const float barY = -kPictureHeight / 2 - 0.32f;
    painting.progressGlow = Bar(face, "ProgressGlow", barY, {kPictureWidth, 0.16f, 0.01f},
                                {1, 0.8f, 0.35f, 0.35f}, false);
    painting.progress = Bar(face, "Progress", barY, {kPictureWidth, 0.07f, 0.02f}, kBarFill, false);
    Solid(face, "ProgressTrack", PrimitiveType::Cube, {0, barY, -0.02f},
          {kPictureWidth, 0.07f, 0.01f}, kBarTrack);
    NamePlate(*build.labels, face, painting, barY - 0.3f);

    GameObject& holder = wall.CreateChild("HintHolder");
    GameObject& hint = holder.CreateChild("Hint");
    hint.transform().SetLocalPosition({0, kCentreY - 0.25f, -0.3f});
    hint.AddComponent<anim::Animator>().SetController(HintController());
    painting.conditionToShow = HintCard(*build.labels, hint.transform());
    hint.SetActive(false);
    return painting;
}

// Under an ad painting: the button that plays a video to unlock it.
void AddWatchAdButton(MenuBuild& build, GameObject& face, GalleryPainting& painting) {
    GameObject& anchor = face.CreateChild("WatchAdAnchor");
    anchor.transform().SetLocalPosition({0, -kPictureHeight / 2 - 1.05f, -0.05f});
    const screen_look::ScreenLook look = screen_look::Tide();
    engine::ui::Button& button =
        kit::AddButton(*build.labels, "Watch video", kit::Pinned({0, 0}, {0, 0}, {250, 54}),
                       "Watch video", look.theme.primaryButton);
    button.gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& label = button.gameObject().AddComponent<WorldLabel>();
    label.anchor = anchor.transform();
    label.maxDistance = 18;  // a button is pressed from nearby
    auto& watch = button.gameObject().AddComponent<WatchAdButton>();
    watch.galleryPainting = painting;
    watch.lockedOnly = anchor;
    button.onClick.Subscribe(watch, [&watch] { watch.OnClick(); });
}

// A completed painting pays a coin while the menu is open, the later galleries' paintings,
// harder to complete, more often: every 15, 12 and 9 minutes. A song is the way to earn: the
// whole collection completed pays about 1.6 gold a minute, a sixth of one finished song with
// the starting paddle (10).
float EarningPeriodOfPainting(size_t index) {
    constexpr float kPeriods[] = {900, 720, 540};
    return kPeriods[std::min<size_t>(index / kPaintingsPerGallery, std::size(kPeriods) - 1)];
}

}  // namespace

void BuildPaintings(MenuBuild& build, const PaintingsData& data) {
    Gallery& gallery = *build.gallery;
    auto blackAndWhite = std::make_shared<engine::Material>();
    blackAndWhite->name = "BlackAndWhite";
    blackAndWhite->SetColor({0.92f, 0.92f, 0.92f, 1});
    const std::shared_ptr<engine::Sprite> locked = LockedPaintingSprite();
    GameObject& lanes = build.scene.CreateGameObject("Lanes");
    for (const bool left : {true, false}) {
        GameObject& lane = lanes.CreateChild(left ? "LeftLane" : "RightLane");
        lane.transform().SetLocalPosition({left ? -kWallX : kWallX, 0, kLaneStartZ});
        (left ? gallery.leftLane : gallery.rightLane) = lane.transform();
    }
    for (size_t i = 0; i < data.paintingInfos.size(); ++i) {
        const bool left = i % 2 == 0;
        GameObject& root = (left ? gallery.leftLane : gallery.rightLane)
                               ->gameObject()
                               .CreateChild(data.paintingInfos[i].img->name);
        root.transform().SetLocalPosition({0, 0, Gallery::kPaintingStep * static_cast<float>(i)});
        root.transform().SetLocalEulerAngles(
            {0, left ? -Gallery::kLaneTurn : Gallery::kLaneTurn, 0});
        GalleryPainting& painting = Mount(root, left, build, blackAndWhite, locked);
        if (data.paintingInfos[i].progressType == PaintingsData::ProgressType::ad)
            AddWatchAdButton(build, painting.gameObject(), painting);
        root.AddComponent<PaintingPrefab>().galleryPainting = painting;
        gold_screens::AttachEarning(
            root,
            [ref = engine::Ref<GalleryPainting>(painting)] {
                return ref ? ref->GetPictureName() : std::string();
            },
            1, *build.labels, EarningPeriodOfPainting(i));
        build.parts.paintings.push_back(&painting);
    }
    gallery.paintingsData = data;
    gallery.spawnType = 1;  // the lanes hold the paintings already: refresh them at start
}

}  // namespace menu_scene
