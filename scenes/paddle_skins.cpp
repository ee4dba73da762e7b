#include "scenes/paddle_skins.h"

#include "scenes/game_scene_look.h"
#include "scenes/skin_preview.h"

#include <string>

namespace paddle_skins {

namespace {

using engine::Color;

SkinInfo Skin(const std::string& name, SkinCategory category, int value, int income,
              const PaddleLook& colours) {
    PaddleLook look = colours;
    look.skinName = name;
    SkinInfo skin;
    skin.skinName = name;
    skin.shopItem = {name, skin_preview::Draw(name, look)};
    skin.inGamePrefab = {name + "Skin", [look](engine::GameObject& root) {
                             game_scene::BuildPaddleModel(root, look);
                         }};
    skin.skinCategory = category;
    skin.value = value;
    skin.income = income;
    return skin;
}

// Blade, handle and rim: each skin the studio's paddle model in colours of its own.
PaddleLook Colours(Color primary, Color secondary, Color glow) {
    PaddleLook look;
    look.primary = primary;
    look.secondary = secondary;
    look.glow = glow;
    return look;
}

// A song played to its end pays the skin's income (a part of it for a part of the song), so a
// few whole songs buy the next skin: 300 gold is two songs with Classic, 2000 about ten with
// Reef. The daily skins pay between the gold ones they sit beside. Classic wears the studio's
// own paddle colours.
std::shared_ptr<const SkinsData> Make() {
    using enum SkinCategory;
    auto data = std::make_shared<SkinsData>();
    data->skins = {
        Skin("Classic", Gold, 0, 150, PaddleLook{}),
        Skin("Ember", Gold, 300, 180,
             Colours({0.9f, 0.27f, 0.1f, 1}, {1, 0.76f, 0.37f, 1}, {1, 0.6f, 0.24f, 1})),
        Skin("Reef", Gold, 800, 220,
             Colours({0.1f, 0.66f, 0.66f, 1}, {0.93f, 0.82f, 0.56f, 1}, {1, 0.45f, 0.52f, 1})),
        Skin("Gilded", Gold, 2000, 300,
             Colours({1, 0.86f, 0.12f, 1}, {0.12f, 0.14f, 0.3f, 1}, {1, 1, 0.82f, 1})),
        Skin("Midnight", Daily, 3, 200,
             Colours({0.2f, 0.15f, 0.42f, 1}, {0.08f, 0.09f, 0.2f, 1}, {0.3f, 0.95f, 1, 1})),
        Skin("Prism", Daily, 7, 260,
             Colours({0.93f, 0.25f, 0.45f, 1}, {0.25f, 0.55f, 0.95f, 1}, {0.98f, 0.9f, 0.25f, 1})),
    };
    return data;
}

}  // namespace

std::shared_ptr<const SkinsData> Skins() {
    static const std::shared_ptr<const SkinsData> skins = Make();
    return skins;
}

}  // namespace paddle_skins
