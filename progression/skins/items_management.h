#pragma once
// The skin shop panel's manager. Its direct children are the shop entries (SkinItem). At
// creation it gives each entry its skin, puts the current skin's glow on (the first entry's skin
// is the free starting one) and closes the panel.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "progression/skins/skins_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SkinItem;

class ItemsManagement : public engine::Component {
  public:
    std::shared_ptr<const SkinsData> skinsData;
    std::vector<engine::Ref<SkinItem>> skinItems;

    // The cheapest daily skin seen, for the new-skin notification.
    static inline std::int32_t nearestDailyTime = 100;
    static inline std::string notificationSkinName;

    void Awake() override;

    void UpdateAllSkins();
    void UpdateLastUsedSkin();
    void ManageFirstGameOpen();
    void ShopItemClicked();
    void DisableAllSkinItems();
    static void PushNewSkinNotification(engine::Engine& engine);

    static void ResetStaticState() {
        nearestDailyTime = 100;
        notificationSkinName.clear();
    }
};
