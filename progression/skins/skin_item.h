#pragma once
// One entry of the skin shop: shows the skin's picture (dimmed while locked), its price or the
// days left, its income and a glow while in use; a press buys, claims or puts it in use.

#include "platform/anim/animator.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "progression/skins/skins_data.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class GoldManager;

class SkinItem : public engine::Component {
  public:
    static constexpr float kUnlockEffectSeconds = 5;
    // A daily skin's badge: "2 days", "1 day", "Ready" once the days have passed.
    static std::string DaysLeftText(std::int64_t daysLeft);

    std::string itemName;
    engine::Ref<engine::ui::Image> activeGlow;
    engine::Ref<engine::ui::Text> itemCostTxt, dailyCostTxt;
    engine::Ref<engine::GameObject> cost, daily;  // the price badge; the days badge
    engine::Ref<engine::ui::Image> skinView;
    std::int32_t itemCost = 0;
    SkinInfo info;
    engine::Prefab unlockAnimation;
    engine::Prefab dailySkinUnlock;   // the claim marker
    engine::Event<> shopItemClicked;  // this skin was put in use
    engine::Ref<engine::anim::Animator> skinInfoAnimator;
    engine::Ref<engine::ui::Text> incomeText;
    bool infoOnScreen = false;  // not used
    engine::Ref<GoldManager> goldManager;
    engine::Ref<engine::GameObject> currentDailyUnlock;

    void OnEnable() override;

    // The entry's button.
    void OnClick();
    void SetActionOnShopItemClick(std::function<void()> action);
    bool CheckIfItemIsUnlocked() const;
    void EnableSkin();
    void UnlockAnimationPlay();
    void DailyUnlockShow();
    void DailyUnlockHide();
    void CheckIfSkinIsUnlockedAndDisableCostIfAble();
    void UpdateSkinInfo(const SkinInfo& skinInfo);
    void EnableItem();
    void DisableItem();
    const std::string& GetItemName() const { return itemName; }
    engine::Routine HideSkinAfterDelay();

  private:
    bool IsDaily() const { return info.skinCategory == SkinCategory::Daily; }
    void RefreshGoldView();
};
