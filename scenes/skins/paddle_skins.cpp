/*
 * Turns skin table rows into the SkinsData that the shop and the game share, and keeps the result
 * in the engine's resources. A lookup finds the cache, then the folder's entry in it, and reads
 * the table only if that entry is still null. A change to the file is therefore not picked up by
 * an engine that has already read it.
 */
#include "scenes/skins/paddle_skins.h"

#include "core/catalogue/content_library.h"
#include "platform/engine/engine.h"
#include "scenes/art/skin_preview.h"
#include "scenes/game/game_scene_look.h"
#include "scenes/skins/skin_table.h"

#include <map>
#include <string>

namespace paddle_skins {

namespace {

// The tables read so far, by assets folder.
struct KeptSkins {
    std::map<std::filesystem::path, std::shared_ptr<const SkinsData>> byFolder;
};

SkinInfo Skin(const SkinRow& row) {
    const PaddleLook look = row.look;
    const std::string& name = look.skinName;
    SkinInfo skin;
    skin.skinName = name;
    skin.shopItem = {name, skin_preview::Draw(name, look)};
    // The look is captured by value because the row it came from is gone once Make returns, while
    // the prefab can be built much later.
    skin.inGamePrefab = {name + "Skin", [look](engine::GameObject& root) {
                             game_scene::BuildPaddleModel(root, look);
                         }};
    skin.skinCategory = row.category;
    skin.value = row.value;
    skin.income = row.income;
    return skin;
}

std::shared_ptr<const SkinsData> Make(const std::filesystem::path& assetsDir) {
    auto data = std::make_shared<SkinsData>();
    const std::vector<SkinRow> rows = assetsDir.empty()
                                          ? std::vector<SkinRow>{StartingSkin()}
                                          : ReadSkinTable(assetsDir / "data" / "skins.json");
    for (const SkinRow& row : rows)
        data->skins.push_back(Skin(row));
    return data;
}

// Creates the cache on first use. The reference stays good after the local list is gone because
// the resources own the object.
KeptSkins& Kept(engine::Resources& resources) {
    if (const auto kept = resources.LoadAll<KeptSkins>(); !kept.empty()) return *kept.front();
    resources.Add("paddle skins", std::make_shared<KeptSkins>());
    return *resources.LoadAll<KeptSkins>().front();
}

}  // namespace

std::shared_ptr<const SkinsData> Skins(engine::Engine& engine,
                                       const std::filesystem::path& assetsDir) {
    // Indexing inserts a null entry for a new folder. Make never returns null, so null means not
    // read yet, and if it throws, the next call tries again.
    auto& kept = Kept(engine.resources()).byFolder[assetsDir];
    if (!kept) kept = Make(assetsDir);
    return kept;
}

std::shared_ptr<const SkinsData> Skins(engine::Engine& engine) {
    // LoadAll: a missing library is no fault here.
    const auto libraries = engine.resources().LoadAll<ContentLibrary>();
    // With no library the path is empty, which Make answers with the starting skin alone.
    return Skins(engine, libraries.empty() ? std::filesystem::path{} : libraries.front()->folder);
}

}  // namespace paddle_skins
