#include "progression/gold/gold_manager.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/ui/text.h"
#include "progression/gold/coins_popup.h"
#include "progression/gold/gold_earning_object.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {
constexpr float kSecondsPerHour = 3600;
constexpr const char* kFirstAppStartup = "FirstAppStartup";
constexpr const char* kNewGameInstance = "NewGameInstance";
}  // namespace

void GoldManager::Awake() {
    if (!coinsPopup) coinsPopup = engine().FindObjectOfType<CoinsPopup>(true);
}

void GoldManager::Start() {
    // The last gold manager to start is the only listener.
    CustomUserData::addingGold.Clear();
    CustomUserData::addingGold.Subscribe(*this, [this] { UpdateTheGoldView(); });
    UpdateTheGoldView();
}

void GoldManager::UpdateTheGoldView() {
    if (goldText) goldText->text = std::to_string(CustomUserData::GetGoldNumber());
}

float GoldManager::EarningRate() const {
    float rate = 0;
    for (const GoldEarningObject* earner : engine().FindObjectsOfType<GoldEarningObject>()) {
        // Incomes of 4 and 8, each with a 4 s period, add up to 1 + 2 = 3 gold per second.
        if (earner->CheckIfCanGatherGold()) rate += earner->GetAnAverageItemIncomePerSecond();
    }
    return rate;
}

// A clock set back gives negative seconds: they pay nothing rather than take gold away.
std::int32_t GoldManager::OfflineGold(float seconds, float goldPerSecond) const {
    // With 3 hours the cap is 10800 s, so 20000 s away at 2 gold per second and a multiplier of
    // 0.5 pay 10800.
    const double counted = std::clamp<double>(seconds, 0, maxTimeToGatherGold * kSecondsPerHour);
    const double amount = std::trunc(counted * goldPerSecond * offlineGoldMultiplier);
    // Written as a negated test so that a NaN amount also pays nothing instead of reaching the
    // integer cast.
    if (!(amount > 0)) return 0;
    // Converting a double beyond the integer's range is undefined, so the minimum is taken before
    // the cast.
    return static_cast<std::int32_t>(
        std::min<double>(amount, std::numeric_limits<std::int32_t>::max()));
}

void GoldManager::AddGoldOffline(float seconds) {
    engine::Log("SECONDS: " + std::to_string(seconds));
    const std::int32_t amount = OfflineGold(seconds, EarningRate());
    // Nothing earned writes nothing: a gallery that pays nothing leaves no gold behind.
    if (amount > 0) CustomUserData::AddGoldNumber(amount);
    ShowCoinsGatheredPopupIfCorrecltyAppliedToAnyGivenSituation(amount);
}

void GoldManager::ShowCoinsGatheredPopupIfCorrecltyAppliedToAnyGivenSituation(std::int32_t value) {
    if (popupStepRanInThisProcess) return;
    popupStepRanInThisProcess = true;
    engine::Preferences::SetInt(kNewGameInstance, 1);
    // The installation's first credit shows nothing, and it is this process's turn: a return
    // from the first run is no "welcome back".
    if (!CustomUserData::CheckIfAppGeneralInfoContains(kFirstAppStartup)) {
        CustomUserData::AddEntryToAppGeneralInformation(kFirstAppStartup);
        return;
    }
    ShowCoinsPopupAndUpdateInfo(value);
}

void GoldManager::ShowCoinsPopupAndUpdateInfo(std::int32_t value) {
    if (value <= 0 || !coinsPopup) return;
    coinsPopup->gameObject().SetActive(true);
    coinsPopup->UpdateCoinsValue(value);
}
