/*
 * Builds the gold part of a menu scene from screen canvases and plain manager objects. AddEconomy
 * makes the shop, the corner button that opens it and the popup, then hands the button's text and
 * the popup to the one GoldManager it returns. AddTimeKeeper takes that manager and lets the clock
 * credit offline seconds to it. AttachEarning turns a painting into an earner, whose coin prefab
 * raises a turning disc in the world and puts its text on a separate canvas. The coin's tweens and
 * its label run for the same kCoinLifetime.
 */
#include "scenes/screens/gold_screens.h"

#include "core/store/save_time.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "progression/gallery/world_label.h"
#include "progression/gold/coin.h"
#include "progression/gold/coins_popup.h"
#include "progression/gold/gold_earning_object.h"
#include "progression/gold/gold_manager.h"
#include "progression/gold/gold_markers.h"
#include "progression/skins/notification_manager.h"
#include "scenes/screens/screen_look.h"
#include "scenes/screens/screen_parts.h"
#include "scenes/screens/shop_screen.h"

namespace gold_screens {

using engine::GameObject;
using engine::Vector2;
using screen_look::ScreenLook;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// In the bottom-left corner, clear of the song line in the footer (380 wide about the middle)
// on an upright screen too.
constexpr Vector2 kGoldButton{136, 56};
// With this gap the button spans 24 to 160 across. On a 720 wide upright screen the song line
// starts at (720 - 380) / 2 = 170, so 10 units stay free between them; a wider button or gap would
// close that.
constexpr float kEdge = 24;

ui::Text& AddGoldButton(engine::Scene& scene, GameObject& shop, const ScreenLook& look) {
    GameObject& screen =
        screen_parts::AddScreen(scene, "GoldButton", kGoldButtonSortingOrder, look);
    const kit::ButtonStyle style{{look.row, look.theme.panel.shape},
                                 look.theme.body.Sized(26).WithColor(look.starLit)};
    // The press only switches the shop on. The handler holds a plain reference, so the shop object
    // has to live as long as this button.
    ui::Button& button = screen_parts::AddAction(
        screen, "shop", kit::Pinned({0, 0}, {kEdge, kEdge + 4}, kGoldButton), "0", style,
        screen_parts::Icons(scene.engine()).coin, screen, [&shop] { shop.SetActive(true); });
    // The balance is written into the button's own caption, so the button must keep a Text among
    // its children.
    return *button.gameObject().GetComponentInChildren<ui::Text>();
}

// "Welcome back" with the gold the paintings gathered, over everything until collected.
CoinsPopup& AddCoinsPopup(engine::Scene& scene, const ScreenLook& look) {
    GameObject& screen =
        screen_parts::AddScreen(scene, "CoinsPopup", kCoinsPopupSortingOrder, look);
    screen_parts::AddDim(screen, look);
    GameObject& card =
        kit::AddPanel(screen, "Card", kit::Centered({0.5f, 0.5f}, {0, 0}, {520, 380}), look.card)
            .gameObject();
    card.AddComponent<CoinsPopupManager>();
    kit::AddLabel(card, "Title", kit::Centered({0.5f, 1}, {0, -52}, {460, 56}), "Welcome back!",
                  look.theme.title.Sized(42));
    kit::AddLabel(card, "Text", kit::Centered({0.5f, 1}, {0, -108}, {460, 30}),
                  "Your paintings earned while you were away", look.theme.caption);
    kit::AddIcon(card, "Coin", kit::Centered({0.5f, 0.5f}, {-104, -6}, {64, 64}),
                 screen_parts::Icons(scene.engine()).coin, look.starLit);
    auto& popup = screen.AddComponent<CoinsPopup>();
    // Left-aligned, so a longer amount grows away from the coin. The coin icon ends at -104 + 32 =
    // -72 and this box starts at 44 - 100 = -56, a gap of 16.
    popup.coinsText = kit::AddLabel(
        card, "Coins", kit::Centered({0.5f, 0.5f}, {44, -6}, {200, 64}), "0",
        look.theme.title.Sized(52).WithColor(look.starLit).Aligned(ui::TextAnchor::MiddleLeft));
    // Collecting only hides the screen; no gold is credited in this handler.
    screen_parts::AddAction(card, "collect", kit::Centered({0.5f, 0}, {0, 60}, {240, 60}),
                            "Collect", look.theme.primaryButton, nullptr, screen,
                            [&screen] { screen.SetActive(false); })
        .isCancel = true;
    screen.SetActive(false);
    return popup;
}

// Gold text with a dark outline so it reads over a lit painting, a little above the coin.
ui::Text& CoinLabel(GameObject& labels, engine::Transform& coin) {
    const ScreenLook look = screen_look::Tide();
    GameObject& holder = kit::AddRect(labels, "CoinText", kit::Pinned({0, 0}, {0, 0}, {180, 56}));
    holder.AddComponent<ui::CanvasGroup>().SetAlpha(0);  // until it stands over the coin
    auto& follow = holder.AddComponent<WorldLabel>();
    follow.anchor = coin;
    // The holder is a child of the labels canvas, not of the coin, so the coin's end would not
    // take it along. It gets a timed destruction of its own, of the same length as the flight.
    coin.engine().Destroy(holder, GoldEarningObject::kCoinLifetime);
    return kit::AddLabel(
        holder, "Value", kit::Filling(0), "",
        look.theme.title.Sized(34).WithColor(look.starLit).WithEffect(kit::TextEffect::Outline));
}

// A gold coin that rises and turns, with its "+ income" label standing over it in `labels` (a
// screen canvas: the world draws no text) for as long as the coin flies.
engine::Prefab CoinAnimation(const engine::Ref<GameObject>& labels) {
    return {"Coin", [labels](GameObject& root) {
                auto& coin = root.AddComponent<Coin>();
                // The disc is a child so that its tilt, flattening and spin stay off the root,
                // which only rises and serves as the label's anchor.
                GameObject& disc = root.CreateChild("Disc");
                disc.transform().SetLocalEulerAngles({90, 0, 0});
                disc.transform().SetLocalScale({0.5f, 0.04f, 0.5f});
                disc.AddComponent<engine::MeshFilter>().mesh = engine::PrimitiveType::Cylinder;
                disc.AddComponent<engine::MeshRenderer>().material().SetColor({1, 0.8f, 0.25f, 1});
                auto& tweens = root.engine().GetSubsystem<engine::tween::TweenManager>();
                tweens.MoveLocalY(root.transform(), 1.2f, GoldEarningObject::kCoinLifetime)
                    .SetUpdate(true);
                // The angles are tweened as plain numbers through the getter and setter: y runs
                // from 0 to 720, two whole turns. A blend between rotations would find the same
                // orientation at both ends and not turn.
                tweens
                    .To<engine::Vector3>(
                        disc, [&disc] { return disc.transform().localEulerAngles(); },
                        [&disc](engine::Vector3 v) { disc.transform().SetLocalEulerAngles(v); },
                        {90, 720, 0}, GoldEarningObject::kCoinLifetime)
                    .SetUpdate(true);
                // The canvas is tested when a coin is made, not when the prefab is: with the
                // canvas gone the coin still flies, without a text.
                if (labels) coin.coinTextValue = CoinLabel(*labels, root.transform());
            }};
}

}  // namespace

// The shop comes first because the button's handler needs it, and the manager last because it is
// given the button's text and the popup.
GoldManager& AddEconomy(engine::Scene& scene) {
    const ScreenLook look = screen_look::Tide();
    GameObject& shop = shop_screen::AddShop(scene);
    ui::Text& balance = AddGoldButton(scene, shop, look);
    CoinsPopup& popup = AddCoinsPopup(scene, look);

    auto& gold = scene.CreateGameObject("GoldManager").AddComponent<GoldManager>();
    gold.goldText = balance;
    gold.coinsPopup = popup;
    scene.CreateGameObject("CoinBackground").AddComponent<CoinBackground>();
    scene.CreateGameObject("NotificationManager").AddComponent<NotificationManager>();
    return gold;
}

SaveTime& AddTimeKeeper(engine::Scene& scene, GoldManager& gold) {
    auto& clock = scene.CreateGameObject("SaveTime").AddComponent<SaveTime>();
    // The clock gets a function holding a Ref, so a tick after the manager is destroyed credits
    // nothing.
    clock.goldManager = [gold = engine::Ref<GoldManager>(gold)](float seconds) {
        if (gold) gold->AddGoldOffline(seconds);
    };
    return clock;
}

// `pictureName` is kept as a function, so the name can be asked for after this call, once the
// painting has its picture. The default period of 4 is stored as 3; a period below 1 would store a
// negative wait.
GoldEarningObject& AttachEarning(GameObject& painting, std::function<std::string()> pictureName,
                                 int income, GameObject& labels, float period) {
    auto& earner = painting.AddComponent<GoldEarningObject>();
    earner.paintingPrefab = std::move(pictureName);
    earner.incomeValue = income;
    // The earning adds one second of its own to the base period.
    earner.alternateGoldTimeGeneration = period - 1;
    earner.coinAnimation = CoinAnimation(labels);
    return earner;
}

}  // namespace gold_screens
