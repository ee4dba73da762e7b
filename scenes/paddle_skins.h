#pragma once
// The paddle skins of the game: prices, days, incomes and looks. Each look is a few coloured
// primitives on the paddle, and the shop's picture of it is drawn from the same parts, so what
// the shop shows is what the run wears.

#include "progression/skins/skins_data.h"

#include <memory>

namespace paddle_skins {

// Built once per process (main thread) and shared by the shop and the game scene.
std::shared_ptr<const SkinsData> Skins();

}  // namespace paddle_skins
