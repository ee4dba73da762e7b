#pragma once
// The paddle skins of the game, built from the assets folder's skin table (skin_table.h). Each
// look is the run's paddle model in the skin's colours, and the shop's picture shows the same
// model in them.

#include "progression/skins/skins_data.h"

#include <filesystem>
#include <memory>

namespace engine {
class Engine;
}  // namespace engine

namespace paddle_skins {

// The skins of `assetsDir`, read once per engine and kept in its resources, so the shop and the
// game scene share one table. An empty folder (a library made in memory) gives the default look
// as the only skin.
std::shared_ptr<const SkinsData> Skins(engine::Engine& engine,
                                       const std::filesystem::path& assetsDir);

// The skins of the content library in the engine's resources (the default look without one).
std::shared_ptr<const SkinsData> Skins(engine::Engine& engine);

}  // namespace paddle_skins
