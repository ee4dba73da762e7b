// The screen half of the game scene: the in-run overlay (touch surface, progress bar, home
// button, miss splashes, touch hint), the continue screen's splash, the loading overlay, the
// result panel with its stars, the celebration overlay and the "great" effect.

#include "gameplay/canvas/splash_manager.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/ending/painting_animation_controler.h"
#include "gameplay/ending/stars_animation.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/paddle/touch_area.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/remove_if_something.h"
#include "gameplay/stage/rotate_animation.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/art/ui_sprites.h"
#include "scenes/game/game_scene_parts.h"

namespace game_scene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace anim = engine::anim;
namespace ui = engine::ui;
namespace kit = engine::ui::kit;

namespace {

constexpr Color kSplashPaint{0.85f, 0.2f, 0.45f, 0.9f};
constexpr Color kStarLit{1, 0.82f, 0.2f, 1};
constexpr Color kStarUnlit{0.3f, 0.32f, 0.42f, 0.8f};

GameObject& ScreenCanvas(engine::Scene& scene, const char* name, int sortingOrder,
                         const kit::Theme& theme) {
    return kit::MakeScreenCanvas(scene.CreateGameObject(name), sortingOrder, theme).gameObject();
}

// The top row: the home button in the left corner, the score in the right one, the progress bar
// between them over the middle 40% of the width, which leaves both corners free from a portrait
// screen (720 units wide) to an ultrawide one.
constexpr float kBarLeft = 0.3f;
constexpr float kBarRight = 0.7f;

// The result panel's anchors (fractions of the screen) and its size beyond them.
constexpr float kResultBottom = 0.02f;
constexpr float kResultTop = 0.1f;
constexpr float kResultHalfWidth = 0.16f;
constexpr Vector2 kResultGrow{160, 259};

ProgresBar& BuildProgressBar(GameObject& overlay, const kit::Theme& theme) {
    // A light rim around a dark track, so the bar reads as one even while it is empty (it
    // fills only at the end). Square corners: the fills inside cannot follow rounded ones.
    GameObject& rim =
        kit::AddImage(overlay, "ProgresBarRim",
                      kit::Stretched({kBarLeft, 1}, {kBarRight, 1}, {0, 40}, {0, -38}),
                      {0.85f, 0.88f, 0.95f, 0.85f})
            .gameObject();
    GameObject& bar =
        kit::AddImage(rim, "ProgresBar", kit::Filling(3), {0.05f, 0.06f, 0.1f, 0.95f}).gameObject();
    auto fill = [&bar](const char* name, Color color) -> ui::Image& {
        ui::Image& image = kit::AddImage(bar, name, kit::Filling(3), color);
        image.type = ui::ImageType::Filled;
        image.fillMethod = ui::FillMethod::Horizontal;
        image.SetFillAmount(0);
        return image;
    };
    auto& progress = bar.AddComponent<ProgresBar>();
    progress.ImgHealtBar = fill("ImgHealtBar", {0.35f, 0.75f, 0.95f, 1});
    progress.ImgHealtBar2 = fill("ImgHealtBar2", {1, 1, 1, 0.35f});
    progress.TextHealt = kit::AddLabel(
        bar, "TextHealt", kit::Centered({0.5f, 0.5f}, {0, 0}, {200, 34}), "0%", theme.body);
    return progress;
}

// Miss overlays start hidden and small; showing one grows it over the screen's side.
// Each takes its own splash shape, so two misses in a row do not look alike.
SplashManager& BuildMissSplashes(engine::Scene& scene, GameObject& overlay,
                                 const std::vector<SplashShape>& shapes, const kit::Theme& theme) {
    size_t nextShape = 0;
    auto splash = [&](GameObject& parent, const char* name, Vector2 anchor) -> GameObject& {
        ui::Image& image =
            kit::AddImage(parent, name, kit::Centered(anchor, {0, 0}, {700, 700}), kSplashPaint);
        image.sprite = ui_sprites::SplashSprite(shapes[nextShape++ % shapes.size()]);
        return image.gameObject();
    };
    GameObject& holder = kit::AddRect(overlay, "Splashes", kit::Filling());
    auto overlayAt = [&holder, &splash](const char* name, Vector2 anchor) -> GameObject& {
        GameObject& object = splash(holder, name, anchor);
        object.transform().SetLocalScale({0.1f, 0.1f, 0.1f});
        object.SetActive(false);
        return object;
    };
    auto& splashes = overlay.AddComponent<SplashManager>();
    splashes.splashLeft = overlayAt("splashLeft", {0.15f, 0.4f});
    splashes.splashRight = overlayAt("splashRight", {0.85f, 0.4f});
    splashes.splashCenter = overlayAt("splashCenter", {0.5f, 0.6f});
    GameObject& revive = ScreenCanvas(scene, "ReviveSplashCanvas", 5, theme);
    GameObject& large = splash(revive, "splashInReviveScen", {0.5f, 0.5f});
    large.transform().SetLocalScale({0, 0, 0});
    large.SetActive(false);
    splashes.splashInReviveScen = large;
    return splashes;
}

std::shared_ptr<anim::AnimatorController> StarsController() {
    // Each flag shows its stars; the star objects are scaled in by the state's clip.
    auto stars = [](int count) {
        auto clip = std::make_shared<anim::AnimationClip>(std::to_string(count) + "Stars", 0.5f);
        for (int i = 0; i < 3; ++i) {
            const float shown = i < count ? 1.0f : 0.0f;
            clip->AddTransformCurve("Star" + std::to_string(i + 1),
                                    anim::TransformChannel::LocalScale,
                                    {{0, {0, 0, 0}}, {0.5f, {shown, shown, shown}}});
        }
        return clip;
    };
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState("NoStar", stars(0))
        .AddState("OneStar", stars(1))
        .AddState("TwoStars", stars(2))
        .AddState("ThreeStars", stars(3));
    for (const char* flag : {"FirstStar", "SecoundStar", "ThirdStar"}) {
        controller->AddParameter(flag, anim::ParameterType::Bool);
    }
    controller->AddTransition({.to = "OneStar", .conditions = {{.parameter = "FirstStar"}}});
    controller->AddTransition({.to = "TwoStars", .conditions = {{.parameter = "SecoundStar"}}});
    controller->AddTransition({.to = "ThreeStars", .conditions = {{.parameter = "ThirdStar"}}});
    return controller;
}

StarsAnimation& BuildResultPanel(engine::Scene& scene, Wiring& wiring, const kit::Theme& theme) {
    GameObject& result = ScreenCanvas(scene, "ResultPanel", 20, theme);
    result.GetComponent<ui::Canvas>()->SetEnabled(false);
    auto& group = result.AddComponent<ui::CanvasGroup>();
    group.SetAlpha(0);
    group.blocksRaycasts = false;
    auto fadeIn = std::make_shared<anim::AnimationClip>("EndingResultScreenAnimations", 1.0f);
    fadeIn->AddFloatCurve("", "alpha", {{0, 0}, {1, 1}});
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState("Hidden", nullptr).AddState("EndingResultScreenAnimations", fadeIn);
    auto& animator = result.AddComponent<anim::Animator>();
    animator.updateMode = anim::AnimatorUpdateMode::UnscaledTime;  // the run is frozen by then
    animator.SetController(controller);
    wiring.endingCamera->resultScreen = animator;

    // Low and centred, so most of the painting just finished stays in view; it grows with the
    // screen from a size that holds the stars (560 × 317 at the reference size, 390 × 417 on a
    // portrait screen).
    const kit::Placement low{{0.5f - kResultHalfWidth, kResultBottom},
                             {0.5f + kResultHalfWidth, kResultTop},
                             {0.5f, 0},
                             {0, 0},
                             kResultGrow};
    GameObject& panel = kit::AddPanel(result, "Panel", low, theme.panel).gameObject();
    auto& info = result.AddComponent<EndingAnimationCanvasController>();
    info.songName = kit::AddLabel(
        panel, "songName", kit::Stretched({0, 1}, {1, 1}, {-40, 40}, {0, -50}), "", theme.heading);
    // An own song has no title, only the id "Player_Song": its run shows none.
    info.songName->gameObject().AddComponent<RemoveIfSomething>();
    info.goldAmount = kit::AddLabel(panel, "goldAmount",
                                    kit::Centered({0.5f, 0}, {0, 90}, {300, 32}), "", theme.body);
    info.percentagesCompletion =
        kit::AddLabel(panel, "percentagesCompletion", kit::Centered({0.5f, 0}, {0, 50}, {300, 28}),
                      "", theme.caption);
    GameObject& starsObject =
        kit::AddRect(panel, "Stars", kit::Centered({0.5f, 0.5f}, {0, 20}, {360, 110}));
    const auto starSprite = ui_sprites::StarSprite(128);
    for (int i = 0; i < 3; ++i) {
        // An unlit star under each one, so the player sees how many were there to earn.
        const kit::Placement place =
            kit::Centered({0.5f, 0.5f}, {kit::CenteredOffset(i, 3, 115), 0}, {100, 100});
        const std::string number = std::to_string(i + 1);
        kit::AddIcon(starsObject, "StarSlot" + number, place, starSprite, kStarUnlit);
        GameObject& star =
            kit::AddIcon(starsObject, "Star" + number, place, starSprite, kStarLit).gameObject();
        star.transform().SetLocalScale({0, 0, 0});
        info.activeStars[static_cast<size_t>(i)] = star;
    }
    auto& starsAnimator = starsObject.AddComponent<anim::Animator>();
    starsAnimator.updateMode = anim::AnimatorUpdateMode::UnscaledTime;
    starsAnimator.SetController(StarsController());
    auto& starsAnimation = starsObject.AddComponent<StarsAnimation>();
    starsAnimation.animator = starsAnimator;
    return starsAnimation;
}

}  // namespace

ui::Text& AddOverPictureLabel(GameObject& parent, std::string name, const kit::Placement& placement,
                              std::string text, const kit::TextStyle& style) {
    ui::Text& label = kit::AddLabel(parent, std::move(name), placement, std::move(text),
                                    style.WithEffect(kit::TextEffect::None));
    // The shadow first, so the outline draws over it and the letters over both.
    auto& shadow = label.gameObject().AddComponent<ui::Shadow>();
    shadow.effectColor = {0, 0, 0, 0.55f};
    shadow.effectDistance = {3, -4};
    auto& outline = label.gameObject().AddComponent<ui::Outline>();
    outline.effectColor = {0.05f, 0.04f, 0.08f, 0.9f};
    outline.effectDistance = {2, -2};
    return label;
}

namespace {

void BuildGreatEffect(GameObject& overlay, Wiring& wiring, const kit::Theme& theme) {
    GameObject& effect =
        kit::AddRect(overlay, "GreatEffect", kit::Centered({0.5f, 0.7f}, {0, 0}, {400, 80}));
    // A pop: in past full size and back within a fifth of a second, a moment to read, then it
    // rises a little as it shrinks away (a fade would show the outline through the letters).
    auto pop = std::make_shared<anim::AnimationClip>("GreatEffect", 0.9f);
    pop->AddTransformCurve("", anim::TransformChannel::LocalScale,
                           {{0, {0.2f, 0.2f, 1}},
                            {0.1f, {1.25f, 1.25f, 1}},
                            {0.22f, {1, 1, 1}},
                            {0.7f, {1.05f, 1.05f, 1}},
                            {0.9f, {0, 0, 1}}});
    pop->AddTransformCurve("", anim::TransformChannel::LocalPosition,
                           {{0, {0, 0, 0}}, {0.6f, {0, 0, 0}}, {0.9f, {0, 20, 0}}});
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState("Idle", nullptr).AddState("GreatEffect", pop);
    ui::Text& text =
        AddOverPictureLabel(effect, "superText", kit::Centered({0.5f, 0.5f}, {0, 0}, {400, 80}), "",
                            theme.title.Sized(52).WithColor({1, 0.84f, 0.2f, 1}));
    GameObject& textObject = text.gameObject();
    textObject.transform().SetLocalScale({0, 0, 0});
    auto& animator = textObject.AddComponent<anim::Animator>();
    animator.SetController(controller);
    GameObject& particles = effect.CreateChild("Particles");
    auto& system = particles.AddComponent<engine::ParticleSystem>();
    system.loop = false;
    system.duration = 0.2f;
    system.rateOverTime = 0;
    system.bursts = {{0, 20}};
    system.startLifetime = 0.6f;
    system.startSize = 6;
    system.startSpeed = 200;
    system.spreadAngle = 180;
    particles.SetActive(false);
    auto& great = effect.AddComponent<PlayGreatEffect>();
    great.animator = animator;
    great.particles = particles;
    great.pathManager = wiring.pathManager;
    great.superText = text;
    great.superTexts = {"Great!", "Super!", "Perfect!", "Wow!"};
}

}  // namespace

void BuildScreens(engine::Scene& scene, const GameSceneContent& content, Wiring& wiring) {
    engine::Engine& engine = scene.engine();
    engine.GetSubsystem<anim::AnimationSystem>().BindFloatProperty(
        "alpha", [](GameObject& object, float alpha) {
            if (auto* group = object.GetComponent<ui::CanvasGroup>()) group->SetAlpha(alpha);
        });

    const kit::Theme theme = kit::DefaultTheme();
    GameObject& overlay = ScreenCanvas(scene, "EventCanvas", 0, theme);
    wiring.eventCanvas = &overlay;
    // The touch surface takes every press that no button above it takes.
    ui::Image& surface = kit::AddImage(overlay, "TouchSurface", kit::Filling(), Color::Clear());
    surface.raycastTarget = true;
    auto& touch = surface.gameObject().AddComponent<TouchArea>();
    touch.tutManager = wiring.tutManager;
    touch.paddle = wiring.paddle;
    wiring.progresBar = &BuildProgressBar(overlay, theme);
    wiring.splashManager = &BuildMissSplashes(scene, overlay, content.splashShapes, theme);
    wiring.splashLeft->left = wiring.splashManager;
    wiring.splashRight->right = wiring.splashManager;
    BuildGreatEffect(overlay, wiring, theme);

    BuildRunHud(overlay, wiring, theme, kSplashPaint);
    BuildTouchHint(overlay, wiring, theme);
    BuildPausePanel(scene, wiring, theme);

    kit::ButtonStyle homeStyle = theme.secondaryButton;
    homeStyle.label = homeStyle.label.Sized(18);
    ui::Button& homeButton = kit::AddButton(
        overlay, "HomeButton", kit::Centered({0, 1}, {60, -40}, {80, 48}), "Home", homeStyle);
    // Esc leaves a run waiting under the touch hint; the arrows and Space belong to the paddle
    // and the hint, so the keys' focus never rests on it.
    homeButton.navigable = false;
    homeButton.isCancel = true;
    homeButton.onClick.Subscribe(*wiring.gameStateManager,
                                 [gsm = wiring.gameStateManager] { gsm->GoBackHome(); });
    GameObject& home = homeButton.gameObject();
    home.SetActive(false);
    wiring.homeButton = &home;

    // The words sit just above the result panel, the painting's top and frame left clear.
    GameObject& celebrationCanvas = ScreenCanvas(scene, "CelebrationCanvas", 15, theme);
    GameObject& celebration = kit::AddRect(celebrationCanvas, "Celebration", kit::Filling());
    // The painting's name, and under it where the painting went.
    const kit::Placement aboveResult{
        {0.5f, kResultTop}, {0.5f, kResultTop}, {0.5f, 0}, {0, kResultGrow.y + 44}, {700, 52}};
    wiring.celebrationTitle =
        &AddOverPictureLabel(celebration, "Title", aboveResult, "",
                             theme.title.Sized(38).WithColor({1, 0.92f, 0.6f, 1}));
    const kit::Placement underTitle{
        {0.5f, kResultTop}, {0.5f, kResultTop}, {0.5f, 0}, {0, kResultGrow.y + 12}, {700, 30}};
    wiring.endingLine =
        &AddOverPictureLabel(celebration, "Text", underTitle,
                             Kivomar::Framework::GameStateManager::kPaintingCompleteLine,
                             theme.heading.Sized(24).WithColor({1, 0.97f, 0.88f, 1}));
    auto& group = celebration.AddComponent<ui::CanvasGroup>();
    group.SetAlpha(0);
    group.blocksRaycasts = false;
    celebration.SetActive(false);
    wiring.celebration = &group;

    wiring.progresBar->starsAnimation = BuildResultPanel(scene, wiring, theme);
    wiring.endingCamera->eventCanvas = overlay;

    GameObject& loading = ScreenCanvas(scene, "LoadingCanvas", 30, theme);
    ui::Image& cover = kit::AddImage(loading, "Overlay", kit::Filling(), {0.05f, 0.05f, 0.08f, 1});
    cover.raycastTarget = true;
    kit::AddLabel(cover.gameObject(), "Text", kit::Centered({0.5f, 0.5f}, {0, 0}, {400, 60}),
                  "Loading...", theme.heading.Sized(32));
    // A card turning about its upright axis: something moves while the notes load.
    kit::AddImage(cover.gameObject(), "Spinner", kit::Centered({0.5f, 0.5f}, {0, 80}, {48, 48}),
                  {0.85f, 0.2f, 0.45f, 1})
        .gameObject()
        .AddComponent<RotateAnimation>()
        .rot = {0, 4};
    wiring.loadingCanvas = &loading;
}

}  // namespace game_scene
