/*
 * Builds the shared pieces of the menu screens out of UI kit calls and hands back the object or
 * component a caller may have to wire up. A screen is made first, its backdrop or dim next and its
 * controls after, since later children draw over earlier ones. The icon set is state the screens
 * share: it lives in the engine's resources, and Icons draws it on the first request unless
 * KeepIcons has put one there. The notice fades through the "alpha" property, which
 * BindCanvasGroupAlpha has to register with the engine.
 */
#include "scenes/screens/screen_parts.h"

#include "framework/ui/star.h"
#include "framework/ui/star_list.h"
#include "gameplay/stage/rotate_animation.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/art/screen_sprites.h"
#include "scenes/art/ui_sprites.h"

namespace screen_parts {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using screen_look::ScreenLook;
namespace anim = engine::anim;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// Icons are drawn at up to 64 canvas units; 128 pixels keep them sharp at 1.5 × the reference.
constexpr int kIconPixels = 128;

}  // namespace

ScreenIcons DrawIcons() {
    using namespace screen_sprites;
    // The ring is drawn at twice the size, 256 pixels. The glow stays at 128 though AddBackdrop
    // stretches it to 1100 units: a soft light has no sharp edge to lose.
    return {.playBadge = PlayBadgeSprite(kIconPixels),
            .videoBadge = VideoBadgeSprite(kIconPixels),
            .video = VideoSprite(kIconPixels),
            .gear = GearSprite(kIconPixels),
            .palette = PaletteSprite(kIconPixels),
            .headphones = HeadphonesSprite(kIconPixels),
            .coin = CoinSprite(kIconPixels),
            .star = ui_sprites::StarSprite(kIconPixels),
            .ring = RingSprite(2 * kIconPixels, 0.12f),
            .glow = GlowSprite(kIconPixels)};
}

void KeepIcons(engine::Engine& engine, ScreenIcons icons) {
    // Icons finds the set by its type, not by this name, so the type must stay the same in both
    // places.
    engine.resources().Add("screen icons", std::make_shared<ScreenIcons>(std::move(icons)));
}

const ScreenIcons& Icons(engine::Engine& engine) {
    engine::Resources& resources = engine.resources();
    // The reference points at the object the resources hold, not at a copy, so it is good for as
    // long as they keep the set.
    if (const auto kept = resources.LoadAll<ScreenIcons>(); !kept.empty()) return *kept.front();
    KeepIcons(engine, DrawIcons());
    return *resources.LoadAll<ScreenIcons>().front();
}

// Works on an object that already exists, such as the view BuildResultView is given; AddScreen
// makes a new one and passes it here.
GameObject& MakeScreen(GameObject& object, int sortingOrder, const ScreenLook& look) {
    return kit::MakeScreenCanvas(object, sortingOrder, look.theme).gameObject();
}

GameObject& AddScreen(engine::Scene& scene, const char* name, int sortingOrder,
                      const ScreenLook& look) {
    return MakeScreen(scene.CreateGameObject(name), sortingOrder, look);
}

void AddBackdrop(GameObject& screen, const ScreenLook& look, const ScreenIcons& icons) {
    ui::Image& backdrop = kit::AddImage(screen, "Backdrop", kit::Filling(), Color::White());
    // The image is tinted white so that the gradient shows in the look's own colours.
    backdrop.sprite = screen_sprites::GradientSprite(look.backdropTop, look.backdropBottom);
    backdrop.raycastTarget = true;
    // Two lights, one high on the left and one low on the right, wide enough to show at any
    // aspect: the screen's middle reads as lit without a picture behind it.
    kit::AddIcon(backdrop.gameObject(), "GlowA", kit::Centered({0.2f, 0.8f}, {0, 0}, {1100, 1100}),
                 icons.glow, look.glowA);
    // Anchored to a fraction of the screen, so it keeps its corner at any aspect. On a 1280 by 720
    // canvas its centre is at 1088, 108 and its 900 units run past the right and bottom edges.
    kit::AddIcon(backdrop.gameObject(), "GlowB", kit::Centered({0.85f, 0.15f}, {0, 0}, {900, 900}),
                 icons.glow, look.glowB);
}

void AddDim(GameObject& screen, const ScreenLook& look) {
    kit::AddImage(screen, "Dim", kit::Filling(), look.dim).raycastTarget = true;
}

ui::Button& AddAction(GameObject& parent, const std::string& name, const kit::Placement& placement,
                      std::string label, const kit::ButtonStyle& style,
                      std::shared_ptr<engine::Sprite> icon, const engine::Object& owner,
                      std::function<void()> onClick) {
    ui::Button& button =
        kit::AddButton(parent, name, placement, std::move(label), style, std::move(icon));
    // The subscription is tied to `owner`, so anything `onClick` captures by reference must live
    // at least as long as `owner` does.
    button.onClick.Subscribe(owner, std::move(onClick));
    return button;
}

StarList& AddStars(GameObject& parent, const std::string& name, const kit::Placement& placement,
                   float starSize, float pitch, const ScreenLook& look, const ScreenIcons& icons) {
    GameObject& row = kit::AddRect(parent, name, placement);
    auto& stars = row.AddComponent<StarList>();
    for (int i = 0; i < 3; ++i) {
        // The offsets are -pitch, 0 and pitch. With the result screen's pitch of 104 and stars of
        // 80, the gaps are 24 and the row takes 288 units of its 340.
        const kit::Placement at = kit::Centered({0.5f, 0.5f}, {kit::CenteredOffset(i, 3, pitch), 0},
                                                {starSize, starSize});
        const std::string number = std::to_string(i + 1);
        // The slot is added before the lit star at the same placement, so it lies beneath and
        // shows when the lit one does not cover it.
        kit::AddIcon(row, "StarSlot" + number, at, icons.star, look.starUnlit);
        ui::Image& lit = kit::AddIcon(row, "Star" + number, at, icons.star, look.starLit);
        auto& star = lit.gameObject().AddComponent<Star>();
        star.m_Image = lit;
        // Kept in order from left to right, so index 0 is the leftmost star.
        stars.m_stars.emplace_back(star);
    }
    return stars;
}

GameObject& AddLoadingOverlay(GameObject& screen, const ScreenLook& look,
                              const ScreenIcons& icons) {
    ui::Image& cover =
        kit::AddImage(screen, "LoadingScreen", kit::Filling(), look.dim.WithAlpha(0.9f));
    cover.raycastTarget = true;
    GameObject& object = cover.gameObject();
    kit::AddLabel(object, "Text", kit::Centered({0.5f, 0.5f}, {0, -20}, {400, 50}), "Loading...",
                  look.theme.heading);
    // A coin turning about its upright axis: something moves while the song loads.
    kit::AddIcon(object, "Spinner", kit::Centered({0.5f, 0.5f}, {0, 60}, {64, 64}), icons.coin,
                 look.accent)
        .gameObject()
        .AddComponent<RotateAnimation>()
        .rot = {0, 4};
    // Switched off once its children are in place; a caller shows the whole cover by activating
    // the returned object.
    object.SetActive(false);
    return object;
}

anim::Animator& AddNoInternetNotice(GameObject& parent, const kit::Placement& placement,
                                    const ScreenLook& look) {
    ui::Image& panel = kit::AddPanel(parent, "NoInternet", placement,
                                     {look.advert.WithAlpha(0.95f), look.theme.panel.shape});
    GameObject& notice = panel.gameObject();
    const kit::TextStyle dark = look.theme.body.WithColor({0.1f, 0.06f, 0.05f, 1});
    kit::AddLabel(notice, "Title", kit::Stretched({0, 0.5f}, {1, 1}, {-24, -6}, {0, -3}),
                  "No internet connection", dark.Sized(24));
    kit::AddLabel(notice, "Text", kit::Stretched({0, 0}, {1, 0.5f}, {-24, -6}, {0, 3}),
                  "Videos need a connection. Try again in a moment.", dark.Sized(18));
    auto& group = notice.AddComponent<ui::CanvasGroup>();
    // Clear and open to presses from the start: the notice lies over a screen's controls, and
    // without the second setting it could take their presses even while unseen.
    group.SetAlpha(0);
    group.blocksRaycasts = false;

    auto clip = std::make_shared<anim::AnimationClip>("NoInternetAnimation", 2.6f);
    // Fades in over 0.25 seconds, holds for 1.95 and fades out over the last 0.4. The final key
    // must stay at 0 and at the clip's length, or the notice would not end clear.
    clip->AddFloatCurve("", "alpha", {{0, 0}, {0.25f, 1}, {2.2f, 1}, {2.6f, 0}},
                        anim::Tangents::Linear);
    // Grows from 0.9 to full size during the fade in, then stays there.
    clip->AddTransformCurve("", anim::TransformChannel::LocalScale,
                            {{0, {0.9f, 0.9f, 1}}, {0.25f, {1, 1, 1}}});
    auto controller = std::make_shared<anim::AnimatorController>();
    // "Hidden" comes first and has no clip, so the notice rests there until the other state is
    // played by name.
    controller->AddState("Hidden", nullptr).AddState("NoInternetAnimation", clip);
    auto& animator = notice.AddComponent<anim::Animator>();
    animator.updateMode = anim::AnimatorUpdateMode::UnscaledTime;
    animator.SetController(controller);
    return animator;
}

void BindCanvasGroupAlpha(engine::Engine& engine) {
    // A clip's "alpha" curve reaches a canvas group through this binding, so a screen with such
    // clips calls it, as BuildResultView does before adding its own. An object without a canvas
    // group is passed over.
    engine.GetSubsystem<anim::AnimationSystem>().BindFloatProperty(
        "alpha", [](GameObject& object, float alpha) {
            if (auto* group = object.GetComponent<ui::CanvasGroup>()) group->SetAlpha(alpha);
        });
}

}  // namespace screen_parts
