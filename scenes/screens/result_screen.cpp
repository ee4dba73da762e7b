#include "scenes/screens/result_screen.h"

#include "framework/ui/custom_event_listener.h"
#include "framework/ui/result_screen_controller.h"
#include "framework/ui/run_timing_label.h"
#include "framework/ui/song_list.h"
#include "framework/ui/star_list.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/hud/progres_bar.h"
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

#include <cmath>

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

constexpr float kStarPitch = 104;

// Under each star the completion it asks for, so a player sees what the next one takes.
void AddStarThresholds(GameObject& card, const ScreenLook& look) {
    const auto& thresholds = ProgresBar::kStarThresholds;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const float x = kit::CenteredOffset(static_cast<int>(i), 3, kStarPitch);
        const long percent = std::lround(thresholds[i] * 100);
        kit::AddLabel(card, "StarNeeds" + std::to_string(i + 1), At(130, {96, 20}, x),
                      std::to_string(percent) + "%", look.theme.caption.Sized(15));
    }
}

// The run on the left (its score, the best for the song), the gold it earns on the right.
void AddScores(GameObject& card, ResultScreenController& result, const ScreenLook& look,
               const ScreenIcons& icons) {
    kit::TextStyle left = look.theme.title.Sized(34);
    left.alignment = ui::TextAnchor::MiddleLeft;
    result.m_RunScoreText = kit::AddLabel(card, "RunScore", At(94, {290, 44}, -155), "", left);
    kit::TextStyle best = look.theme.caption.Sized(18).WithColor(look.starLit);
    best.alignment = ui::TextAnchor::MiddleLeft;
    result.m_BestText = kit::AddLabel(card, "Best", At(58, {290, 24}, -155), "", best);
    kit::AddIcon(card, "Coin", At(94, {40, 40}, 110), icons.coin, look.starLit);
    kit::TextStyle gold = look.theme.title.Sized(34).WithColor(look.starLit);
    gold.alignment = ui::TextAnchor::MiddleLeft;
    result.m_ScoreText = kit::AddLabel(card, "Score", At(94, {150, 44}, 215), "+0", gold);
    kit::TextStyle goldCaption = look.theme.caption.Sized(18);
    goldCaption.alignment = ui::TextAnchor::MiddleLeft;
    kit::AddLabel(card, "GoldCaption", At(58, {190, 24}, 185), "Gold earned", goldCaption);
}

void AddOutcome(GameObject& card, ResultScreenController& result, const ScreenLook& look,
                const ScreenIcons& icons) {
    result.m_headingText =
        kit::AddLabel(card, "Heading", At(306, {600, 26}), "Song result", look.theme.caption);
    result.m_songTitleText =
        kit::AddLabel(card, "SongTitle", At(268, {600, 48}), "", look.theme.title.Sized(38));
    result.m_starList =
        screen_parts::AddStars(card, "Stars", At(192, {340, 84}), 80, kStarPitch, look, icons);
    AddStarThresholds(card, look);
    AddScores(card, result, look, icons);
    // Each under its column: the hits under the score, the painting under the gold.
    kit::TextStyle line = look.theme.caption.Sized(17);
    line.alignment = ui::TextAnchor::MiddleLeft;
    result.m_TallyText = kit::AddLabel(card, "Tally", At(30, {290, 24}, -155), "", line);
    result.m_PaintedText = kit::AddLabel(card, "Painted", At(30, {190, 24}, 185), "", line);
    // The run's median early or late, read from the game scene beneath when the screen starts.
    ui::Text& timing =
        kit::AddLabel(card, "Timing", At(4, {600, 22}), "", look.theme.caption.Sized(16));
    timing.gameObject().AddComponent<RunTimingLabel>().label = timing;
}

void AddChoices(GameObject& card, ResultScreenController& result, const ScreenLook& look) {
    screen_parts::AddAction(card, "restart", At(-38, {240, 60}, -130), "Restart",
                            look.theme.secondaryButton, nullptr, result,
                            [&result] { result.Restart(); });
    ui::Button& home = screen_parts::AddAction(card, "home", At(-38, {240, 60}, 130), "Home",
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

    kit::AddLabel(card, "PlayNext", At(-92, {600, 30}), "Play next", look.theme.heading);
    // Two rows exactly, each with half the spacing above and below it: the list never scrolls,
    // so it has no scrollbar.
    const float listHeight = 2 * (kRowHeight + kRowSpacing);
    result.m_SongList = song_list_view::AddSongList(
        card, At(-112 - listHeight / 2, {600, listHeight}),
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
