// The screen half of the game scene: the in-run overlay (touch surface, progress bar, home
// button, miss splashes, touch hint), the continue screen's splash, the loading overlay, the
// result panel with its stars, the celebration overlay and the "great" effect.

#include "gameplay/ending_info.h"
#include "gameplay/game_state_manager.h"
#include "gameplay/paddle_controller.h"
#include "gameplay/painting_animation_controler.h"
#include "gameplay/path_manager.h"
#include "gameplay/progres_bar.h"
#include "gameplay/remove_if_something.h"
#include "gameplay/rotate_animation.h"
#include "gameplay/splash_manager.h"
#include "gameplay/stars_animation.h"
#include "gameplay/touch_area.h"
#include "gameplay/tut_manager.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/game_scene_parts.h"
#include "scenes/ui_sprites.h"

namespace game_scene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace anim = engine::anim;
namespace ui = engine::ui;

namespace {

// Positions, sizes and font sizes in these screens are in units of this 1280 by 720 layout; each
// canvas scales them to the real screen.
constexpr Vector2 kReference{1280, 720};
constexpr Color kSplashPaint{0.85f, 0.2f, 0.45f, 0.9f};
constexpr Color kStarLit{1, 0.82f, 0.2f, 1};
constexpr Color kStarUnlit{0.3f, 0.32f, 0.42f, 0.8f};

// The anchors are fractions of the parent, and the meaning of size depends on them. With both
// anchors at one point, size is the element's own size. With the anchors apart, it is added to the
// span between them, so zero fills the span and {-6, -6} ends up 6 units smaller each way.
ui::RectTransform& Rect(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                        Vector2 size) {
    auto& rect = object.AddComponent<ui::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// Raycast is off unless asked for, so a decorative image lets a press through to whatever lies
// beneath it. Turn it on only for elements that must catch or block presses.
GameObject& Panel(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 position, Vector2 size, Color color, bool raycast = false) {
    GameObject& object = parent.CreateChild(name);
    Rect(object, anchorMin, anchorMax, position, size);
    auto& image = object.AddComponent<ui::Image>();
    image.color = color;
    image.raycastTarget = raycast;
    return object;
}

// Anchors at the parent's opposite corners with no extra size keep the element covering its parent
// at any resolution.
GameObject& FullScreen(GameObject& parent, const char* name, Color color, bool raycast = false) {
    return Panel(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0}, color, raycast);
}

// Both anchors are the same point, so the label keeps its size when the parent stretches. It takes
// no presses, so a label laid over a button does not steal the button's clicks.
ui::Text& Label(GameObject& parent, const char* name, Vector2 anchor, Vector2 position,
                Vector2 size, std::string text, int fontSize) {
    GameObject& object = parent.CreateChild(name);
    Rect(object, anchor, anchor, position, size);
    auto& label = object.AddComponent<ui::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = ui::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

// Each canvas is a root object of its own, and sortingOrder decides which one covers which: 0 for
// the run's overlay, 5 for the revive splash, 15 for the celebration, 20 for the result and 30 for
// loading. A new canvas needs a number that fits this stack. The 0.5 match gives the screen's
// width and height equal weight in the scale.
GameObject& ScreenCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
    GameObject& object = scene.CreateGameObject(name);
    object.AddComponent<ui::RectTransform>();
    auto& scaler = object.AddComponent<ui::CanvasScaler>();
    scaler.uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReference;
    scaler.matchWidthOrHeight = 0.5f;
    object.AddComponent<ui::Canvas>().sortingOrder = sortingOrder;
    return object;
}

// Nested panels make the borders: the rim is 568 by 40, the track inside it 562 by 34, and each
// fill 556 by 28. Resizing the rim therefore resizes everything inside it.
ProgresBar& BuildProgressBar(GameObject& overlay) {
    // A light rim around a dark track, so the bar reads as one even while it is empty (it
    // fills only at the end).
    GameObject& rim = Panel(overlay, "ProgresBarRim", {0.5f, 1}, {0.5f, 1}, {0, -38}, {568, 40},
                            {0.85f, 0.88f, 0.95f, 0.85f});
    GameObject& bar =
        Panel(rim, "ProgresBar", {0, 0}, {1, 1}, {0, 0}, {-6, -6}, {0.05f, 0.06f, 0.1f, 0.95f});
    // Both fills cover the same area and are revealed horizontally by their fill amount, starting
    // at nothing. The Image can be dereferenced unchecked because Panel adds one to every object
    // it makes. The translucent white fill is created second, so it lies over the coloured one,
    // and the percentage label, created last, lies over both.
    auto fill = [&bar](const char* name, Color color) -> ui::Image& {
        GameObject& object = Panel(bar, name, {0, 0}, {1, 1}, {0, 0}, {-6, -6}, color);
        auto& image = *object.GetComponent<ui::Image>();
        image.type = ui::ImageType::Filled;
        image.fillMethod = ui::FillMethod::Horizontal;
        image.SetFillAmount(0);
        return image;
    };
    auto& progress = bar.AddComponent<ProgresBar>();
    progress.ImgHealtBar = fill("ImgHealtBar", {0.35f, 0.75f, 0.95f, 1});
    progress.ImgHealtBar2 = fill("ImgHealtBar2", {1, 1, 1, 0.35f});
    progress.TextHealt = Label(bar, "TextHealt", {0.5f, 0.5f}, {0, 0}, {200, 34}, "0%", 24);
    return progress;
}

// Miss overlays start hidden and small; showing one grows it over the screen's side.
// Each takes its own splash shape, so two misses in a row do not look alike.
SplashManager& BuildMissSplashes(engine::Scene& scene, GameObject& overlay,
                                 const std::vector<SplashShape>& shapes) {
    // The counter is shared by every call to paint, so the order of the calls picks the shapes:
    // left, right, centre, then the revive splash. With three shapes they get 0, 1, 2 and 0 again.
    // The list must not be empty, since its size is the divisor; LoadGameSceneContent returns an
    // error rather than an empty list.
    size_t nextShape = 0;
    auto paint = [&](GameObject& object) {
        object.GetComponent<ui::Image>()->sprite =
            ui_sprites::SplashSprite(shapes[nextShape++ % shapes.size()]);
    };
    GameObject& holder = overlay.CreateChild("Splashes");
    Rect(holder, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The 700-unit panel at a scale of 0.1 starts out about 70 units wide. Painting comes after
    // Panel because it writes to the Image that Panel adds.
    auto overlayAt = [&holder, &paint](const char* name, Vector2 anchor) -> GameObject& {
        GameObject& object = Panel(holder, name, anchor, anchor, {0, 0}, {700, 700}, kSplashPaint);
        paint(object);
        object.transform().SetLocalScale({0.1f, 0.1f, 0.1f});
        object.SetActive(false);
        return object;
    };
    auto& splashes = overlay.AddComponent<SplashManager>();
    splashes.splashLeft = overlayAt("splashLeft", {0.15f, 0.4f});
    splashes.splashRight = overlayAt("splashRight", {0.85f, 0.4f});
    splashes.splashCenter = overlayAt("splashCenter", {0.5f, 0.6f});
    // The revive splash has a canvas of its own above the run's overlay, so it does not depend on
    // the overlay being shown. Unlike the three miss splashes it starts at scale zero, so
    // activating it alone shows nothing until something scales it up.
    GameObject& revive = ScreenCanvas(scene, "ReviveSplashCanvas", 5);
    GameObject& large = Panel(revive, "splashInReviveScen", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                              {700, 700}, kSplashPaint);
    paint(large);
    large.transform().SetLocalScale({0, 0, 0});
    large.SetActive(false);
    splashes.splashInReviveScen = large;
    return splashes;
}

// Builds four states, one for each possible number of stars. Every clip drives all three stars,
// the unearned ones to zero, so the result does not depend on which state played before.
std::shared_ptr<anim::AnimatorController> StarsController() {
    // Each flag shows its stars; the star objects are scaled in by the state's clip.
    auto stars = [](int count) {
        // For a count of 2, Star1 and Star2 grow from 0 to 1 in half a second, while Star3 has 0
        // at both keys and stays hidden.
        auto clip = std::make_shared<anim::AnimationClip>(std::to_string(count) + "Stars", 0.5f);
        for (int i = 0; i < 3; ++i) {
            const float shown = i < count ? 1.0f : 0.0f;
            // The curve finds its star by name, relative to the object holding the animator. The
            // names must match the Star1 to Star3 children that BuildResultPanel creates directly
            // under "Stars"; renaming or nesting them there breaks the link.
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
    // These strings tie the parameters to the transition conditions below, so the spelling,
    // "SecoundStar" included, has to stay the same in both places and in any code that sets the
    // flags.
    for (const char* flag : {"FirstStar", "SecoundStar", "ThirdStar"}) {
        controller->AddParameter(flag, anim::ParameterType::Bool);
    }
    // Each transition names its target and one flag but no source state. None leads back to
    // NoStar.
    controller->AddTransition({.to = "OneStar", .conditions = {{.parameter = "FirstStar"}}});
    controller->AddTransition({.to = "TwoStars", .conditions = {{.parameter = "SecoundStar"}}});
    controller->AddTransition({.to = "ThreeStars", .conditions = {{.parameter = "ThirdStar"}}});
    return controller;
}

// Builds the result screen hidden and returns its star component, which BuildScreens hands to the
// progress bar. It reads wiring.endingCamera, which must be set by then, and gives it the animator
// that fades the screen in.
StarsAnimation& BuildResultPanel(engine::Scene& scene, Wiring& wiring) {
    GameObject& result = ScreenCanvas(scene, "ResultPanel", 20);
    // The screen is held back twice, by the disabled canvas and by zero alpha. The fade clip below
    // changes only the alpha, so the canvas has to be enabled separately for the fade to be seen.
    result.GetComponent<ui::Canvas>()->SetEnabled(false);
    auto& group = result.AddComponent<ui::CanvasGroup>();
    group.SetAlpha(0);
    group.blocksRaycasts = false;
    auto fadeIn = std::make_shared<anim::AnimationClip>("EndingResultScreenAnimations", 1.0f);
    // "alpha" is resolved through the setter that BuildScreens registers, which writes to the
    // CanvasGroup on the animated object. Without that binding or the group added above, the fade
    // would have nothing to change.
    fadeIn->AddFloatCurve("", "alpha", {{0, 0}, {1, 1}});
    auto controller = std::make_shared<anim::AnimatorController>();
    // Hidden has no clip, so it leaves the alpha at the zero set above.
    controller->AddState("Hidden", nullptr).AddState("EndingResultScreenAnimations", fadeIn);
    auto& animator = result.AddComponent<anim::Animator>();
    animator.updateMode = anim::AnimatorUpdateMode::UnscaledTime;  // the run is frozen by then
    animator.SetController(controller);
    wiring.endingCamera->resultScreen = animator;

    // Below the canvas, so the painting just finished stays in view; it stretches with the
    // screen (560 × 317 at the reference size).
    GameObject& panel = Panel(result, "Panel", {0.28f, 0.02f}, {0.72f, 0.46f}, {0, 0}, {0, 0},
                              {0.12f, 0.13f, 0.2f, 0.92f});
    auto& info = result.AddComponent<EndingAnimationCanvasController>();
    // The song name hangs from the panel's top edge and the two figures below stand on its bottom
    // edge, so they keep their distance from the edges as the panel stretches, while the stars
    // stay around its middle.
    info.songName = Label(panel, "songName", {0.5f, 1}, {0, -50}, {500, 40}, "", 30);
    // An own song has no title, only the id "Player_Song": its run shows none.
    info.songName->gameObject().AddComponent<RemoveIfSomething>();
    info.goldAmount = Label(panel, "goldAmount", {0.5f, 0}, {0, 90}, {300, 32}, "", 24);
    info.percentagesCompletion =
        Label(panel, "percentagesCompletion", {0.5f, 0}, {0, 50}, {300, 28}, "", 20);
    GameObject& starsObject = panel.CreateChild("Stars");
    Rect(starsObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {360, 110});
    const auto starSprite = ui_sprites::StarSprite(128);
    // The index gives x positions of -115, 0 and 115. At 100 units wide, neighbouring stars are 15
    // apart and the row takes 330 of the holder's 360.
    for (int i = 0; i < 3; ++i) {
        // An unlit star under each one, so the player sees how many were there to earn.
        const Vector2 position{static_cast<float>(i - 1) * 115, 0};
        GameObject& slot = Panel(starsObject, ("StarSlot" + std::to_string(i + 1)).c_str(),
                                 {0.5f, 0.5f}, {0.5f, 0.5f}, position, {100, 100}, kStarUnlit);
        slot.GetComponent<ui::Image>()->sprite = starSprite;
        GameObject& star = Panel(starsObject, ("Star" + std::to_string(i + 1)).c_str(),
                                 {0.5f, 0.5f}, {0.5f, 0.5f}, position, {100, 100}, kStarLit);
        star.GetComponent<ui::Image>()->sprite = starSprite;
        // At scale zero only the unlit slot shows; a star grown to full scale covers its slot
        // exactly, as both have the same place and size.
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

// Builds the praise text and its particle burst, and gives both to one PlayGreatEffect component
// along with wiring.pathManager, which must be set before this runs.
void BuildGreatEffect(GameObject& overlay, Wiring& wiring) {
    GameObject& effect = overlay.CreateChild("GreatEffect");
    Rect(effect, {0.5f, 0.7f}, {0.5f, 0.7f}, {0, 0}, {400, 80});
    auto punch = std::make_shared<anim::AnimationClip>("GreatEffect", 0.6f);
    // The text overshoots to 1.2 at 0.15 seconds, settles at full size at 0.3 and shrinks back to
    // nothing at 0.6. Ending at zero means that nobody has to hide it afterwards.
    punch->AddTransformCurve(
        "", anim::TransformChannel::LocalScale,
        {{0, {0, 0, 0}}, {0.15f, {1.2f, 1.2f, 1}}, {0.3f, {1, 1, 1}}, {0.6f, {0, 0, 0}}});
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState("Idle", nullptr).AddState("GreatEffect", punch);
    GameObject& textObject = effect.CreateChild("superText");
    Rect(textObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 80});
    textObject.transform().SetLocalScale({0, 0, 0});
    auto& text = textObject.AddComponent<ui::Text>();
    text.fontSize = 48;
    text.alignment = ui::TextAnchor::MiddleCenter;
    text.color = {1, 0.9f, 0.3f, 1};
    text.raycastTarget = false;
    auto& animator = textObject.AddComponent<anim::Animator>();
    animator.SetController(controller);
    GameObject& particles = effect.CreateChild("Particles");
    auto& system = particles.AddComponent<engine::ParticleSystem>();
    // With no looping and no steady rate, the system emits a single burst of 20 particles at time
    // zero. At speed 200 for 0.6 seconds, each travels about 120 units. The object starts
    // inactive, so the burst does not go off when the scene is built.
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

// Builds every screen and stores in wiring what other parts need. The managers, the paddle, the
// two splash volumes and the ending camera must already be in wiring, since they are read or
// dereferenced here. The order inside matters too: the progress bar and splash manager are created
// before the lines that link them to other objects.
void BuildScreens(engine::Scene& scene, const GameSceneContent& content, Wiring& wiring) {
    engine::Engine& engine = scene.engine();
    // Clips refer to float properties by name only, so this tells the animation system what
    // "alpha" means. An object without a CanvasGroup is skipped.
    engine.GetSubsystem<anim::AnimationSystem>().BindFloatProperty(
        "alpha", [](GameObject& object, float alpha) {
            if (auto* group = object.GetComponent<ui::CanvasGroup>()) group->SetAlpha(alpha);
        });

    // The lowest canvas, on which the run is played. The touch surface is its first child, so the
    // home button, added later, lies over it and gets its own presses.
    GameObject& overlay = ScreenCanvas(scene, "EventCanvas", 0);
    wiring.eventCanvas = &overlay;
    // The touch surface takes every press that no button above it takes.
    GameObject& surface = FullScreen(overlay, "TouchSurface", Color::Clear(), true);
    auto& touch = surface.AddComponent<TouchArea>();
    touch.tutManager = wiring.tutManager;
    touch.paddle = wiring.paddle;
    wiring.progresBar = &BuildProgressBar(overlay);
    wiring.splashManager = &BuildMissSplashes(scene, overlay, content.splashShapes);
    // Both volumes report to the same manager, but each gets only the field for its own side. This
    // has to follow the line that creates the manager.
    wiring.splashLeft->left = wiring.splashManager;
    wiring.splashRight->right = wiring.splashManager;
    BuildGreatEffect(overlay, wiring);

    // The hint dims the screen but takes no presses, so a touch on it still reaches the touch
    // surface, which holds both the tutorial manager and the paddle.
    GameObject& hint = FullScreen(overlay, "TutCanvas", {0, 0, 0, 0.35f});
    Label(hint, "Hint", {0.5f, 0.35f}, {0, 0}, {600, 60}, "Touch and drag to play", 36);
    Panel(hint, "Finger", {0.5f, 0.25f}, {0.5f, 0.25f}, {0, 0}, {96, 96}, {1, 1, 1, 0.9f})
        .GetComponent<ui::Image>()
        ->sprite = ui_sprites::HandSprite(128);
    hint.SetActive(false);
    wiring.tutManager->tutCanvas = hint;

    // Raycast is on here because the button's image has to catch the press; otherwise it would
    // fall through to the touch surface and be taken as play.
    GameObject& home = Panel(overlay, "HomeButton", {0, 1}, {0, 1}, {60, -40}, {80, 48},
                             {0.95f, 0.95f, 0.95f, 0.9f}, true);
    Label(home, "Label", {0.5f, 0.5f}, {0, 0}, {80, 48}, "Home", 18).color = Color::Black();
    // The handler captures the manager pointer itself, not wiring, which is only a reference to
    // the caller's object and may be gone by the time the button is pressed.
    home.AddComponent<ui::Button>().onClick.Subscribe(
        *wiring.gameStateManager, [gsm = wiring.gameStateManager] { gsm->GoBackHome(); });
    home.SetActive(false);
    wiring.homeButton = &home;

    // Sits above the run's overlay and the revive splash but below the result, so the result panel
    // is not tinted by it.
    GameObject& celebrationCanvas = ScreenCanvas(scene, "CelebrationCanvas", 15);
    GameObject& celebration = FullScreen(celebrationCanvas, "Celebration", {1, 0.85f, 0.4f, 0.25f});
    Label(celebration, "Text", {0.5f, 0.85f}, {0, 0}, {700, 70}, "Painting complete!", 44);
    // Zero alpha and an inactive object both hide the celebration. Code that shows it through
    // wiring.celebration has to activate the object as well as raise the alpha.
    auto& group = celebration.AddComponent<ui::CanvasGroup>();
    group.SetAlpha(0);
    group.blocksRaycasts = false;
    celebration.SetActive(false);
    wiring.celebration = &group;

    // The progress bar built earlier receives the star component here, so BuildProgressBar has to
    // run first.
    wiring.progresBar->starsAnimation = BuildResultPanel(scene, wiring);
    wiring.endingCamera->eventCanvas = overlay;

    // The topmost canvas, and the one full screen left active from the start. Its cover is opaque
    // and takes raycasts, so it hides the screens below and keeps presses from them until it is
    // put away.
    GameObject& loading = ScreenCanvas(scene, "LoadingCanvas", 30);
    GameObject& cover = FullScreen(loading, "Overlay", {0.05f, 0.05f, 0.08f, 1}, true);
    Label(cover, "Text", {0.5f, 0.5f}, {0, 0}, {400, 60}, "Loading...", 32);
    // A card turning about its upright axis: something moves while the notes load.
    GameObject& spinner = Panel(cover, "Spinner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {48, 48},
                                {0.85f, 0.2f, 0.45f, 1});
    spinner.AddComponent<RotateAnimation>().rot = {0, 4};
    wiring.loadingCanvas = &loading;
}

}  // namespace game_scene
