#include "scenes/screens/shop_screen.h"

#include "progression/gold/show_gold_number.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "progression/skins/items_management.h"
#include "progression/skins/skin_item.h"
#include "scenes/screens/screen_look.h"
#include "scenes/screens/screen_parts.h"
#include "scenes/skins/paddle_skins.h"

#include <algorithm>

namespace shop_screen {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using screen_look::ScreenLook;
using screen_parts::ScreenIcons;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// A card 660 × 660 about the centre: the 720 units of a landscape screen's height and of an
// upright one's width hold it. Entries of 200 × 240 with 16 between, in two rows (at least three
// across), the grid shrunk to the card's room between its title and its close button.
constexpr Vector2 kCard{660, 660};
constexpr Vector2 kEntry{200, 240};
constexpr float kGap = 16;
constexpr Vector2 kGridRoom{620, 500};
const Color kOwned{0.55f, 0.62f, 0.75f, 1};

kit::Placement InEntry(float fromTop, Vector2 size, float x = 0) {
    return kit::Centered({0.5f, 1}, {x, -fromTop}, size);
}

// The badge that says a daily skin can be claimed: a tag on the entry's corner that beats.
engine::Prefab ClaimMarker(const ScreenLook& look) {
    return {"ClaimMarker", [look](GameObject& root) {
                // The root fills the entry (the entry puts it at its centre); the tag rides
                // the top-right corner of the preview, under the skin's name (its beat grows
                // it by an eighth, which still clears the name).
                kit::Place(root, kit::Filling());
                ui::Image& tag = kit::AddPanel(root, "Tag", kit::Pinned({1, 1}, {6, -50}, {96, 34}),
                                               {look.advert, look.theme.panel.shape});
                tag.raycastTarget = false;
                kit::AddLabel(tag.gameObject(), "Text", kit::Filling(), "Claim!",
                              look.theme.body.Sized(20).WithColor({0.12f, 0.06f, 0.02f, 1}));
                auto& tweens = root.engine().GetSubsystem<engine::tween::TweenManager>();
                tweens.Scale(tag.transform(), 1.12f, 0.45f)
                    .SetLoops(-1, engine::tween::LoopType::Yoyo)
                    .SetUpdate(true);
            }};
}

// The effect of an unlock: a light that swells and fades over the entry, and "Unlocked!".
engine::Prefab UnlockEffect(const ScreenLook& look, const ScreenIcons& icons) {
    return {"UnlockEffect", [look, icons](GameObject& root) {
                kit::Place(root, kit::Filling());
                ui::Image& light =
                    kit::AddIcon(root, "Light", kit::Filling(-40), icons.glow, look.starLit);
                ui::Text& text =
                    kit::AddLabel(root, "Text", kit::Centered({0.5f, 0.5f}, {0, 10}, {190, 40}),
                                  "Unlocked!", look.theme.title.Sized(32).WithColor(look.starLit));
                auto& tweens = root.engine().GetSubsystem<engine::tween::TweenManager>();
                tweens.Scale(light.transform(), 1.4f, 1.2f).SetUpdate(true);
                engine::tween::Fade(tweens, light, 0, 1.2f).SetUpdate(true);
                engine::tween::Fade(tweens, text, 0, 0.6f).SetDelay(1.6f).SetUpdate(true);
            }};
}

// The gold price (a coin and the number) and the days badge share one place; an owned skin
// shows neither, and "Owned" beneath them shows through.
void AddBadges(GameObject& entry, SkinItem& item, const ScreenLook& look,
               const ScreenIcons& icons) {
    kit::AddLabel(entry, "Owned", InEntry(152, {180, 34}), "Owned",
                  look.theme.body.Sized(22).WithColor(kOwned));
    const kit::BoxStyle badge{{0.05f, 0.08f, 0.16f, 1}, look.theme.panel.shape};
    GameObject& cost = kit::AddPanel(entry, "Cost", InEntry(152, {150, 40}), badge).gameObject();
    kit::AddIcon(cost, "Coin", kit::Centered({0, 0.5f}, {26, 0}, {28, 28}), icons.coin,
                 look.starLit);
    item.itemCostTxt =
        kit::AddLabel(cost, "Price", kit::Stretched({0, 0}, {1, 1}, {-48, 0}, {20, 0}), "0",
                      look.theme.body.Sized(24).WithColor(look.starLit));
    GameObject& daily = kit::AddPanel(entry, "Daily", InEntry(152, {150, 40}), badge).gameObject();
    item.dailyCostTxt = kit::AddLabel(daily, "Days", kit::Filling(), "3 days",
                                      look.theme.body.Sized(24).WithColor(look.accent));
    item.cost = cost;
    item.daily = daily;
}

SkinItem& AddEntry(GameObject& items, const SkinInfo& skin, const kit::Placement& at,
                   const ScreenLook& look, const ScreenIcons& icons) {
    const kit::ButtonStyle face{{look.row, look.theme.panel.shape}, look.theme.body};
    ui::Button& button = kit::AddButton(items, skin.GetSkinName(), at, "", face);
    GameObject& entry = button.gameObject();
    auto& item = entry.AddComponent<SkinItem>();
    item.itemName = skin.GetSkinName();
    button.onClick.Subscribe(item, [&item] { item.OnClick(); });
    kit::AddLabel(entry, "Name", InEntry(26, {180, 34}), skin.GetSkinName(),
                  look.theme.heading.Sized(28));
    item.skinView = kit::AddIcon(entry, "Preview", InEntry(90, {184, 92}), skin.shopItem.preview);
    AddBadges(entry, item, look, icons);
    kit::AddLabel(entry, "IncomeLabel", InEntry(188, {90, 26}, -40), "Income",
                  look.theme.caption.Sized(18).Aligned(ui::TextAnchor::MiddleRight));
    item.incomeText = kit::AddLabel(
        entry, "Income", InEntry(188, {80, 26}, 48), "0",
        look.theme.body.Sized(20).WithColor(look.starLit).Aligned(ui::TextAnchor::MiddleLeft));
    ui::Image& glow = kit::AddPanel(entry, "Glow", InEntry(221, {170, 28}),
                                    {look.accent, look.theme.panel.shape});
    kit::AddLabel(glow.gameObject(), "Text", kit::Filling(), "In use",
                  look.theme.body.Sized(18).WithColor({0.03f, 0.08f, 0.15f, 1}));
    item.activeGlow = glow;
    item.unlockAnimation = UnlockEffect(look, icons);
    item.dailySkinUnlock = ClaimMarker(look);
    return item;
}

// Where the entries go: at least three across in two rows, shrunk to the card's room.
struct Grid {
    int columns;
    Vector2 size;  // before the shrink
    float scale;
};

Grid GridFor(int count) {
    const int columns = std::max(3, (count + 1) / 2);
    const int rows = (count + columns - 1) / columns;
    const Vector2 size{columns * kEntry.x + (columns - 1) * kGap,
                       rows * kEntry.y + (rows - 1) * kGap};
    return {columns, size, std::min({1.0f, kGridRoom.x / size.x, kGridRoom.y / size.y})};
}

void AddItems(GameObject& shop, const std::shared_ptr<const SkinsData>& skins, const Grid& grid,
              const ScreenLook& look, const ScreenIcons& icons) {
    const int count = static_cast<int>(skins->skins.size());
    const int columns = grid.columns;
    GameObject& items = kit::AddRect(shop, "Items", kit::Centered({0.5f, 0.5f}, {0, 0}, grid.size));
    items.transform().SetLocalScale({grid.scale, grid.scale, 1});
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        // Pivoted at its centre: the claim marker and the unlock effect go to the entry's
        // local origin.
        const kit::Placement at = kit::Centered(
            {0, 1},
            {column * (kEntry.x + kGap) + kEntry.x / 2, -row * (kEntry.y + kGap) - kEntry.y / 2},
            kEntry);
        AddEntry(items, skins->skins[static_cast<size_t>(i)], at, look, icons);
    }
    // Last: the entries are complete when it wakes and hands them their skins.
    items.AddComponent<ItemsManagement>().skinsData = skins;
}

}  // namespace

GameObject& AddShop(engine::Scene& scene) {
    const ScreenLook look = screen_look::Tide();
    const ScreenIcons& icons = screen_parts::Icons(scene.engine());
    GameObject& shop = screen_parts::AddScreen(scene, "ShopScreen", kSortingOrder, look);
    shop.AddComponent<ui::CanvasGroup>();
    screen_parts::AddDim(shop, look);
    const auto skins = paddle_skins::Skins(scene.engine());
    const Grid grid = GridFor(static_cast<int>(skins->skins.size()));
    // The card as tall as its shrunk grid needs, so no empty band sits above and below it.
    const Vector2 cardSize{kCard.x, kCard.y - (kGridRoom.y - grid.size.y * grid.scale)};
    GameObject& card =
        kit::AddPanel(shop, "Card", kit::Centered({0.5f, 0.5f}, {0, 0}, cardSize), look.card)
            .gameObject();
    kit::AddLabel(card, "Title", kit::Centered({0.5f, 1}, {0, -38}, {600, 52}), "Paddle skins",
                  look.theme.title.Sized(40));
    // The balance beside the prices, in the title's top-right corner.
    engine::ui::Text& gold = kit::AddLabel(card, "Gold", kit::Pinned({1, 1}, {-24, -14}, {170, 30}),
                                           "", look.theme.caption.Sized(20).WithColor(look.accent));
    gold.gameObject().AddComponent<ShowGoldNumber>().goldNumter = gold;
    AddItems(shop, skins, grid, look, icons);
    screen_parts::AddAction(card, "close", kit::Centered({0.5f, 0}, {0, 42}, {240, 56}), "Close",
                            look.theme.primaryButton, nullptr, shop,
                            [&shop] { shop.SetActive(false); })
        .isCancel = true;
    return shop;
}

}  // namespace shop_screen
