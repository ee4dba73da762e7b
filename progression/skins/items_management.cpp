/*
 * Fills the shop's entries from the skin data, then lights the worn skin, then hides the panel.
 * The order matters, because the list built by UpdateAllSkins is what the glow, the starting skin
 * and later clicks work on. The cheapest daily skin is kept in statics, which an entry reads back
 * through PushNewSkinNotification while it is being filled.
 */
#include "progression/skins/items_management.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "progression/skins/notification_manager.h"
#include "progression/skins/skin_item.h"

void ItemsManagement::Awake() {
    UpdateAllSkins();
    UpdateLastUsedSkin();
    engine::GameObject* panel = gameObject().parent();
    if (panel == nullptr) return;
    if (auto* group = panel->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1);
    panel->SetActive(false);  // the shop starts closed
}

// The cheapest daily skin is sought again for every entry, skin by skin, so a notification an
// entry pushes names the cheapest daily skin up to and including its own.
void ItemsManagement::UpdateAllSkins() {
    skinItems.clear();
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        SkinItem* item = gameObject().child(i).GetComponent<SkinItem>();
        if (item == nullptr) continue;
        // An entry calls this when its skin is put on, before it lights its own glow, so all the
        // others go dark.
        item->SetActionOnShopItemClick([this] { ShopItemClicked(); });
        // 100 stands for no daily skin found, so one that costs 100 or more is never picked.
        nearestDailyTime = 100;
        if (skinsData) {
            for (const SkinInfo& skin : skinsData->skins) {
                // Runs before the name match, so an entry's own skin already counts. With daily
                // skins at 5 and then 3, the first one's entry pushes 5 and the second's pushes 3.
                // On equal costs the earlier skin stays.
                if (skin.skinCategory == SkinCategory::Daily && skin.value < nearestDailyTime) {
                    notificationSkinName = skin.GetSkinName();
                    nearestDailyTime = skin.value;
                }
                if (item->itemName.find(skin.GetSkinName()) != std::string::npos)
                    item->UpdateSkinInfo(skin);
            }
        }
        skinItems.emplace_back(item);
    }
}

void ItemsManagement::UpdateLastUsedSkin() {
    ManageFirstGameOpen();
    const std::string current = CustomUserData::GetCurrentSkin();
    for (const engine::Ref<SkinItem>& item : skinItems) {
        if (!item) continue;
        // Clears the glow first, so an entry that no longer matches the stored skin does not keep
        // it.
        item->DisableItem();
        if (current.find(item->itemName) != std::string::npos) item->EnableItem();
    }
}

// A shop without entries has no starting skin to give.
void ItemsManagement::ManageFirstGameOpen() {
    if (!CustomUserData::GetCurrentSkin().empty() || skinItems.empty() || !skinItems.front())
        return;
    const std::string& first = skinItems.front()->itemName;
    CustomUserData::UnlockSkin(first);
    CustomUserData::SetCurrentSkin(first);
    // The entry was filled while its skin was still locked, so its cost is still showing and must
    // be hidden now.
    skinItems.front()->CheckIfSkinIsUnlockedAndDisableCostIfAble();
}

void ItemsManagement::ShopItemClicked() {
    DisableAllSkinItems();
}

void ItemsManagement::DisableAllSkinItems() {
    for (const engine::Ref<SkinItem>& item : skinItems) {
        if (item) item->DisableItem();
    }
}

void ItemsManagement::PushNewSkinNotification(engine::Engine& engine) {
    if (nearestDailyTime == 100) return;
    NotificationManager* notifications = NotificationManager::Instance(engine);
    if (notifications == nullptr) return;
    notifications->ScheduleLocalNotification(
        NotificationManager::NewSkinNotificationContent(notificationSkinName), nearestDailyTime);
}
