#include "scenes/screens/result_screen.h"

#include "framework/ui/custom_event_listener.h"
#include "framework/ui/result_screen_controller.h"
#include "framework/ui/run_timing_label.h"
#include "framework/ui/song_list.h"
#include "framework/ui/star_list.h"
#include "gameplay/ending/ending_info.h"
#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screens/interface_templates.h"
#include "scenes/screens/screen_parts.h"
#include "scenes/screens/song_list_view.h"

namespace result_screen {

using engine::GameObject;
using engine::Vector2;
using screen_look::ScreenLook;
using screen_parts::ScreenIcons;
namespace anim = engine::anim;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// One card 660 × 680 about the screen's centre: it fits the 720 units of a landscape screen's
// height and of an upright screen's width. Offsets below are from the card's centre.
constexpr Vector2 kCard{660, 680};
constexpr float kRowHeight = 84;
constexpr float kRowSpacing = 12;

kit::Placement At(float y, Vector2 size, float x = 0) {
    return kit::Centered({0.5f, 0.5f}, {x, y}, size);
}

void AddOutcome(GameObject& card, ResultScreenController& result, const ScreenLook& look,
                const ScreenIcons& icons) {
    result.m_headingText =
        kit::AddLabel(card, "Heading", At(300, {600, 30}), "Song result", look.theme.caption);
    result.m_songTitleText =
        kit::AddLabel(card, "SongTitle", At(256, {600, 58}), "", look.theme.title.Sized(44));
    result.m_starList =
        screen_parts::AddStars(card, "Stars", At(168, {360, 100}), 92, 112, look, icons);
    // The coin and the "+" score as one line centred under the stars.
    kit::AddIcon(card, "Coin", At(84, {44, 44}, -70), icons.coin, look.starLit);
    kit::TextStyle score = look.theme.title.Sized(42).WithColor(look.starLit);
    score.alignment = ui::TextAnchor::MiddleLeft;
    result.m_ScoreText = kit::AddLabel(card, "Score", At(84, {200, 56}, 60), "+0", score);
    // The run's median early or late, read from the game scene beneath when the screen starts.
    ui::Text& timing =
        kit::AddLabel(card, "Timing", At(44, {600, 22}), "", look.theme.caption.Sized(16));
    timing.gameObject().AddComponent<RunTimingLabel>().label = timing;
}

void AddChoices(GameObject& card, ResultScreenController& result, const ScreenLook& look) {
    screen_parts::AddAction(card, "restart", At(4, {240, 64}, -130), "Restart",
                            look.theme.secondaryButton, nullptr, result,
                            [&result] { result.Restart(); });
    ui::Button& home = screen_parts::AddAction(card, "home", At(4, {240, 64}, 130), "Home",
                                               look.theme.primaryButton, nullptr, result,
                                               [&result] { result.Home(); });
    home.isDefault = true;
    home.isCancel = true;
}

// The game scene stays beneath with the painting just finished and its ending: the screen comes
// in over it once the player has seen them, in real time (the run is frozen). Its controls take
// presses from the start, so a flow that taps at once still reaches them. Once it is whole it
// takes over from the ending's own panel of stars and score, which stops drawing beneath: one
// result on screen at a time.
void AddReveal(GameObject& view, ResultScreenController& result) {
    auto& group = view.AddComponent<ui::CanvasGroup>();
    group.SetAlpha(0);
    auto clip = std::make_shared<anim::AnimationClip>("Reveal", kShownAfter);
    clip->AddFloatCurve("", "alpha", {{0, 0}, {kRevealAt, 0}, {kShownAfter, 1}},
                        anim::Tangents::Linear);
    clip->AddEvent(kShownAfter, "TakeOverFromTheEnding");
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState("Reveal", clip);
    auto& animator = view.AddComponent<anim::Animator>();
    animator.updateMode = anim::AnimatorUpdateMode::UnscaledTime;
    animator.SetController(controller);
    animator.BindEvent("TakeOverFromTheEnding",
                       [screen = engine::Ref<ResultScreenController>(result)] {
                           if (!screen || !screen->endingControll) return;
                           if (auto* canvas = screen->endingControll->GetComponent<ui::Canvas>())
                               canvas->SetEnabled(false);
                       });
}

}  // namespace

void BuildResultView(GameObject& view, const ScreenLook& look) {
    const screen_parts::ScreenIcons& icons = screen_parts::Icons(view.engine());
    screen_parts::BindCanvasGroupAlpha(view.engine());
    // Above the game scene's own canvases (up to 30), which stay loaded beneath.
    screen_parts::MakeScreen(view, 40, look);
    screen_parts::AddDim(view, look);
    GameObject& card =
        kit::AddPanel(view, "Card", kit::Centered({0.5f, 0.5f}, {0, 0}, kCard), look.card)
            .gameObject();
    auto& result = view.AddComponent<ResultScreenController>();
    AddReveal(view, result);
    AddOutcome(card, result, look, icons);
    AddChoices(card, result, look);

    kit::AddLabel(card, "PlayNext", At(-68, {600, 34}), "Play next", look.theme.heading);
    // Two rows exactly, each with half the spacing above and below it: the list never scrolls,
    // so it has no scrollbar.
    const float listHeight = 2 * (kRowHeight + kRowSpacing);
    result.m_SongList = song_list_view::AddSongList(
        card, At(-96 - listHeight / 2, {600, listHeight}),
        {.cellSize = kRowHeight, .spacing = kRowSpacing, .scrollbar = false}, look, icons);

    // A suggestion's press shows the loading cover, or the notice when its video cannot be had.
    auto& listener = view.AddComponent<CustomEventListener>();
    listener.resultScreenController = result;
    listener.noInternetAnimation = screen_parts::AddNoInternetNotice(
        view, kit::Centered({0.5f, 1}, {0, -62}, {560, 84}), look);
    listener.loadingScreen = screen_parts::AddLoadingOverlay(view, look, icons);
}

void BuildResultScene(engine::Scene& scene) {
    interface_templates::AddSkinnedView(scene, interface_templates::kResultView, BuildResultView);
}

}  // namespace result_screen
