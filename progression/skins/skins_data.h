#pragma once
// The paddle skins as data: what each costs, what it earns a run, how it looks on the paddle and
// in the shop. A skin's name is its shop entry's item name; names must not contain one another,
// as the stored current skin is matched by containment.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/graphics/sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class SkinCategory : std::int32_t { Gold = 0, Daily = 1 };

// What the shop shows of a skin: the entry's item name and its picture.
struct SkinShopItem {
    std::string itemName;
    std::shared_ptr<engine::Sprite> preview;
};

struct SkinInfo {
    std::string skinName;         // not used: the name is the shop item's
    engine::Prefab inGamePrefab;  // the visual on the paddle in a run
    SkinShopItem shopItem;
    SkinCategory skinCategory = SkinCategory::Gold;
    std::int32_t value = 0;   // Gold: price in gold; Daily: days needed
    std::int32_t income = 0;  // gold a fully played run earns

    std::int32_t GetSkinCost() const { return value; }
    const std::string& GetSkinName() const { return shopItem.itemName; }
    SkinCategory GetSkinCategory() const { return skinCategory; }
    const engine::Prefab& GetInGameItem() const { return inGamePrefab; }
};

// The skins in shop order; the first is the free starting skin.
struct SkinsData {
    std::vector<SkinInfo> skins;
};

class Skins : public engine::Component {};
