/*
 * Builds the sponsor overlay: a screen root with a backdrop, one centred card, and on the card a
 * tag, art, texts, a countdown and a close control. The SponsorCard component sits on the root and
 * is created before the card's contents, because the countdown helper stores its label and fill
 * image in it and the close control calls it. Those two stored references link the component to
 * the parts that show progress.
 */
#include "scenes/screens/sponsor_screen.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screens/screen_parts.h"
#include "services/ads/sponsor_card.h"

namespace sponsor_screen {

using engine::Color;
using engine::GameObject;
using screen_look::ScreenLook;
namespace kit = engine::ui::kit;

namespace {

// Above every screen, the rewarded-video screens (80) included: the video owns the window.
constexpr int kSponsorSortingOrder = 90;
constexpr engine::Vector2 kCard{640, 440};

// The offset is from the card's centre with y upward, so with a card 440 high the usable range is
// -220 to 220.
kit::Placement At(float y, engine::Vector2 size) {
    return kit::Centered({0.5f, 0.5f}, {0, y}, size);
}

void AddArt(GameObject& card, const ScreenLook& look, const screen_parts::ScreenIcons& icons) {
    // A square of 220 centred 92 up spans -18 to 202, which keeps it under the card's top edge at
    // 220. Both icons are children of Art, so moving it moves them together.
    GameObject& art = kit::AddRect(card, "Art", At(92, {220, 220}));
    kit::AddIcon(art, "Glow", kit::Filling(), icons.glow, look.accent.WithAlpha(0.55f));
    kit::AddIcon(art, "Palette", kit::Centered({0.5f, 0.5f}, {0, 0}, {150, 150}), icons.palette);
}

void AddCountDown(GameObject& card, SponsorCard& sponsor, const ScreenLook& look) {
    sponsor.countDownText =
        kit::AddLabel(card, "CountDown", At(-118, {420, 34}), "", look.theme.heading.Sized(28));
    GameObject& track = kit::AddPanel(card, "Track", At(-158, {420, 12}),
                                      {Color{1, 1, 1, 0.12f}, look.theme.panel.shape})
                            .gameObject();
    // The fill covers the whole track and is revealed by its fill amount, not by resizing; at 0
    // the bar starts empty.
    engine::ui::Image& fill = kit::AddImage(track, "Fill", kit::Filling(), look.accent);
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    sponsor.progressFill = fill;
}

}  // namespace

void BuildSponsorScene(engine::Scene& scene) {
    const ScreenLook look = screen_look::Coral();
    const screen_parts::ScreenIcons& icons = screen_parts::Icons(scene.engine());
    GameObject& screen =
        screen_parts::AddScreen(scene, "SponsorScreen", kSponsorSortingOrder, look);
    screen_parts::AddBackdrop(screen, look, icons);
    auto& sponsor = screen.AddComponent<SponsorCard>();
    GameObject& card =
        kit::AddPanel(screen, "Card", kit::Centered({0.5f, 0.5f}, {0, 0}, kCard), look.card)
            .gameObject();
    GameObject& tag = kit::AddPanel(card, "Tag", kit::Pinned({0, 1}, {20, -20}, {128, 34}),
                                    {Color{1, 0.82f, 0.25f, 1}, look.theme.panel.shape})
                          .gameObject();
    kit::AddLabel(tag, "Text", kit::Filling(), "SPONSOR",
                  look.theme.caption.WithColor(Color::Black()));
    AddArt(card, look, icons);
    kit::AddLabel(card, "Title", At(-22, {560, 48}), "Tidemark Gallery Pass",
                  look.theme.title.Sized(36));
    kit::AddLabel(card, "Caption", At(-66, {560, 30}),
                  "Every painting, every room: watch to continue", look.theme.caption);
    AddCountDown(card, sponsor, look);
    kit::ButtonStyle close = look.roundButton;
    // The handler keeps a reference to the component, so the two must live equally long; both
    // belong to this screen's object tree.
    screen_parts::AddAction(card, "close", kit::Pinned({1, 1}, {-20, -20}, {44, 44}), "X", close,
                            nullptr, sponsor, [&sponsor] { sponsor.Close(); })
        .isCancel = true;
}

}  // namespace sponsor_screen
