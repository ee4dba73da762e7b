#pragma once
// The hand-written skin table, assets/data/skins.json: each skin's name, category, price or
// days, income and colours. A bad entry is left out and a table with no good entry gives the
// default look as the one free skin, each after one warning naming the file, so the shop is
// never empty and the paddle never invisible.

#include "progression/skins/skins_data.h"
#include "scenes/game/studio_look.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct SkinRow {
    SkinCategory category = SkinCategory::Gold;
    std::int32_t value = 0;  // Gold: price; Daily: days
    std::int32_t income = 0;
    PaddleLook look;  // its skinName is the skin's name
};

// The default look as a free gold skin, paying what the packaged starting skin pays.
SkinRow StartingSkin();

// In the table's order; never empty.
std::vector<SkinRow> ReadSkinTable(const std::filesystem::path& file);
