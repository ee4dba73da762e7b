/*
 * Runs one shop entry: UpdateSkinInfo gives it a skin and shows its price, and OnClick wears,
 * claims or buys that skin. A daily skin needs enough counted days, which are not spent, while any
 * other is paid for in gold. Unlocks and the worn skin are stored in CustomUserData under
 * itemName, and the display is refreshed from there. The click event reaches the shop's manager,
 * which darkens every entry before this one lights up.
 */
#include "progression/skins/skin_item.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/gold/gold_manager.h"
#include "progression/skins/items_management.h"
#include "progression/skins/view_shade.h"

#include <algorithm>
#include <string>

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A damaged negative day count waits the whole cost, and the sum cannot overflow.
std::int64_t DaysLeft(std::int32_t cost, std::int32_t days) {
    // Cost 7 after 9 days gives -2, raised to 0 and shown as "Ready".
    return std::max<std::int64_t>(std::int64_t{cost} - std::max(days, 0), 0);
}

}  // namespace

void SkinItem::OnEnable() {
    if (!skinInfoAnimator) return;
    // Makes the skin info transparent each time the entry is enabled, whatever alpha it had when
    // the shop closed.
    if (auto* group = skinInfoAnimator->gameObject().GetComponent<engine::ui::CanvasGroup>())
        group->SetAlpha(0);
}

void SkinItem::SetActionOnShopItemClick(std::function<void()> action) {
    shopItemClicked.Subscribe(*this, [action = std::move(action)] { action(); });
}

bool SkinItem::CheckIfItemIsUnlocked() const {
    return CustomUserData::CheckIfSkinIsUnlocked(itemName);
}

void SkinItem::OnClick() {
    const std::int32_t days = CustomUserData::GetDaysNumber();
    if (CheckIfItemIsUnlocked()) {
        EnableSkin();
    } else if (IsDaily()) {
        if (days >= itemCost) {
            EnableSkin();
            UnlockAnimationPlay();
            DailyUnlockHide();
            CustomUserData::UnlockSkin(itemName);
        }
    } else if (CustomUserData::GetGoldNumber() >= itemCost) {
        // A balance equal to the cost is enough and leaves 0. The unlock comes before EnableSkin,
        // whose refresh can then hide the cost at once.
        CustomUserData::AddGoldNumber(-itemCost);
        CustomUserData::UnlockSkin(itemName);
        EnableSkin();
        UnlockAnimationPlay();
    }
    RefreshGoldView();
    // Needed for a daily claim: EnableSkin refreshed the entry before the unlock was stored, so
    // the day count is still showing until here.
    CheckIfSkinIsUnlockedAndDisableCostIfAble();
}

void SkinItem::RefreshGoldView() {
    // Looked up on first need and kept for later clicks.
    if (!goldManager) goldManager = GoldManager::Instance(engine());
    if (goldManager) goldManager->UpdateTheGoldView();
}

void SkinItem::EnableSkin() {
    CheckIfSkinIsUnlockedAndDisableCostIfAble();
    CustomUserData::SetCurrentSkin(itemName);
    // The manager's answer turns off every glow, this entry's included, so EnableItem has to
    // follow it.
    shopItemClicked.Invoke();
    EnableItem();
}

void SkinItem::UnlockAnimationPlay() {
    if (!unlockAnimation.build) return;
    engine::GameObject& effect = engine().Instantiate(unlockAnimation, &transform());
    effect.transform().SetLocalPosition({0, 0, 0});
    effect.SetActive(true);
    // The delayed destroy is the effect's only cleanup, so no reference to it is kept.
    engine().Destroy(effect, kUnlockEffectSeconds);
}

// One marker at a time, however often the shop refreshes the entry.
void SkinItem::DailyUnlockShow() {
    if (currentDailyUnlock || !dailySkinUnlock.build) return;
    engine::GameObject& marker = engine().Instantiate(dailySkinUnlock, &transform());
    marker.transform().SetLocalPosition({0, 0, 0});
    marker.SetActive(true);
    currentDailyUnlock = marker;
}

void SkinItem::DailyUnlockHide() {
    if (currentDailyUnlock) engine().Destroy(*currentDailyUnlock);
    // Cleared here so that DailyUnlockShow can put up a new marker later.
    currentDailyUnlock = nullptr;
}

// Hides the price but never brings it back; only UpdateSkinInfo shows it. Call this after anything
// that shows a price or stores an unlock.
void SkinItem::CheckIfSkinIsUnlockedAndDisableCostIfAble() {
    const bool unlocked = CheckIfItemIsUnlocked();
    if (skinView) skinView->color = view_shade::WithValue(skinView->color, unlocked ? 100 : 0.5f);
    if (!unlocked) return;
    Show(cost, false);
    Show(daily, false);
}

std::string SkinItem::DaysLeftText(std::int64_t daysLeft) {
    if (daysLeft <= 0) return "Ready";
    return std::to_string(daysLeft) + (daysLeft == 1 ? " day" : " days");
}

void SkinItem::UpdateSkinInfo(const SkinInfo& skinInfo) {
    info = skinInfo;
    itemCost = info.value;
    if (incomeText) incomeText->text = std::to_string(info.income);
    if (IsDaily()) {
        Show(cost, false);
        Show(daily, true);
        const std::int32_t days = CustomUserData::GetDaysNumber();
        if (dailyCostTxt) dailyCostTxt->text = DaysLeftText(DaysLeft(itemCost, days));
        if (days >= itemCost && !CheckIfItemIsUnlocked()) {
            // The skin it names comes from the statics that UpdateAllSkins brought up to date just
            // before filling this entry. A skin already unlocked sends no notice and gets no
            // marker.
            ItemsManagement::PushNewSkinNotification(engine());
            DailyUnlockShow();
        }
    } else {
        Show(cost, true);
        Show(daily, false);
        if (itemCostTxt) itemCostTxt->text = std::to_string(itemCost);
    }
    // Comes last because both branches show a price without asking whether the skin is owned.
    CheckIfSkinIsUnlockedAndDisableCostIfAble();
}

void SkinItem::EnableItem() {
    if (activeGlow) activeGlow->gameObject().SetActive(true);
}

void SkinItem::DisableItem() {
    if (activeGlow) activeGlow->gameObject().SetActive(false);
}

engine::Routine SkinItem::HideSkinAfterDelay() {
    co_await engine::WaitForSeconds{3.5f};
    if (skinInfoAnimator) skinInfoAnimator->Play("HideSkinInfoAnimation", -1, 0);
    // Keeps the routine alive for half a second after the hide starts, 4 s in all.
    co_await engine::WaitForSeconds{0.5f};
}
