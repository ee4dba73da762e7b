#pragma once
// The paddle skins of the game: prices, days, incomes and looks. Each look is the run's paddle
// model in the skin's colours, and the shop's picture shows the same model in them.

#include "progression/skins/skins_data.h"

#include <memory>

namespace paddle_skins {

// Built once per process (main thread) and shared by the shop and the game scene.
std::shared_ptr<const SkinsData> Skins();

}  // namespace paddle_skins
