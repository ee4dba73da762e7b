#include "scenes/screens/continue_screen.h"

#include "framework/ui/revive_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screens/screen_parts.h"

namespace continue_screen {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using screen_look::ScreenLook;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// A card 560 × 560 a little below the centre, which leaves the top of a landscape screen to the
// "No internet connection" notice; offsets below are from its centre.
constexpr Vector2 kCard{560, 560};
constexpr float kCardDrop = 30;

kit::Placement At(float y, Vector2 size) {
    return kit::Centered({0.5f, 0.5f}, {0, y}, size);
}

void AddCountDown(GameObject& card, ReviveController& revive, const ScreenLook& look,
                  const screen_parts::ScreenIcons& icons) {
    GameObject& ring =
        kit::AddIcon(card, "CountDownRing", At(78, {140, 140}), icons.ring, look.accent)
            .gameObject();
    revive.m_countDownText =
        kit::AddLabel(ring, "CountDown", kit::Filling(), "", look.theme.title.Sized(64));
    revive.m_CountDownDuration = kCountDownSeconds;
}

void AddScore(GameObject& card, ReviveController& revive, const ScreenLook& look) {
    kit::AddLabel(card, "ScoreCaption", At(-28, {300, 26}), "Score", look.theme.caption);
    revive.m_ScoreText =
        kit::AddLabel(card, "Score", At(-66, {300, 46}), "0", look.theme.heading.Sized(38));
}

void AddChoices(GameObject& card, ReviveController& revive, const ScreenLook& look,
                const screen_parts::ScreenIcons& icons) {
    kit::ButtonStyle primary = look.theme.primaryButton;
    primary.label = primary.label.Sized(30);
    screen_parts::AddAction(card, "continue", At(-136, {400, 76}), "Continue", primary, icons.video,
                            revive, [&revive] { revive.Continue(); })
        .isDefault = true;
    // A quiet choice: a text on a faint face, not a second call to action.
    kit::ButtonStyle quiet{{Color{1, 1, 1, 0.06f}, look.theme.panel.shape},
                           look.theme.body.WithColor({0.8f, 0.82f, 0.9f, 1})};
    ui::Button& decline =
        screen_parts::AddAction(card, "decline", At(-216, {260, 52}), "No thanks", quiet, nullptr,
                                revive, [&revive] { revive.Quit(); });
    decline.isCancel = true;
    revive.m_noThanks = decline.gameObject();
}

}  // namespace

void BuildContinueScene(engine::Scene& scene) {
    const ScreenLook look = screen_look::Tide();
    const screen_parts::ScreenIcons& icons = screen_parts::Icons(scene.engine());
    screen_parts::BindCanvasGroupAlpha(scene.engine());
    // Above the game scene's canvases (up to 30) and the result screen.
    GameObject& screen = screen_parts::AddScreen(scene, "ContinueScreen", 50, look);
    screen_parts::AddDim(screen, look);
    GameObject& card = kit::AddPanel(screen, "Card",
                                     kit::Centered({0.5f, 0.5f}, {0, -kCardDrop}, kCard), look.card)
                           .gameObject();
    auto& revive = screen.AddComponent<ReviveController>();
    kit::AddLabel(card, "Title", At(226, {500, 64}), "Continue?", look.theme.title);
    revive.m_songTitleText =
        kit::AddLabel(card, "SongTitle", At(176, {500, 34}), "", look.theme.body);
    AddCountDown(card, revive, look, icons);
    AddScore(card, revive, look);
    AddChoices(card, revive, look, icons);
    // At the top of the screen, above the card: nothing of the card is covered while it plays.
    revive.noInternetAnimation = screen_parts::AddNoInternetNotice(
        screen, kit::Centered({0.5f, 1}, {0, -56}, {560, 84}), look);
}

}  // namespace continue_screen
