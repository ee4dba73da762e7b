/*
 * Looks for the skins whose names occur in the stored current skin and puts them on the paddle, or
 * the first skin when none matches. Wearing one also passes its income to the run through
 * GlobalInfos.
 */
#include "progression/skins/paddle_skin_controller.h"

#include "core/store/custom_user_data.h"
#include "gameplay/paddle/paddle_contacts.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

#include <string>

namespace {

void Wear(engine::Engine& engine, engine::Transform& paddle, const SkinInfo& skin) {
    if (skin.inGamePrefab.build) engine.Instantiate(skin.inGamePrefab, &paddle);
    // Set even when the skin has no prefab to build.
    GlobalInfos::currentIncomeValue = skin.income;
    if (auto* holder = paddle.gameObject().GetComponent<PaddleInGameSkin>())
        holder->paddleSkinName = skin.GetSkinName();
}

}  // namespace

void PaddleSkinController::SetupCurrentSkin() {
    // The check for an empty list is also what lets the fallback below take front().
    if (!skinsData || !paddleTransform || skinsData->skins.empty()) return;
    const std::string current = CustomUserData::GetCurrentSkin();
    bool worn = false;
    for (const SkinInfo& skin : skinsData->skins) {
        if (current.empty() || current.find(skin.GetSkinName()) == std::string::npos) continue;
        Wear(engine(), *paddleTransform, skin);
        worn = true;
    }
    if (!worn) Wear(engine(), *paddleTransform, skinsData->skins.front());
}
