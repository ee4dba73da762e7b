/*
 * Pays gold for a completed painting in an endless loop. SetupItem checks completion once and, if
 * it holds, starts the AddGoldValue coroutine, which waits, shows the coin and then credits the
 * store, round after round. Each call of SetupItem that passes the check starts one more loop.
 */
#include "progression/gold/gold_earning_object.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "progression/gold/coin.h"
#include "progression/gold/gold_manager.h"

void GoldEarningObject::Awake() {
    engine().SetTimeScale(1);
}

void GoldEarningObject::Start() {
    SetupItem();
}

void GoldEarningObject::SetupItem() {
    if (CheckIfCanGatherGold()) StartCoroutine(AddGoldValue());
}

bool GoldEarningObject::CheckIfCanGatherGold() const {
    if (!paintingPrefab) return false;
    // Called as a function that returns the picture's name; an unset function or an empty name
    // means no gold.
    const std::string picture = paintingPrefab();
    return !picture.empty() && CustomUserData::CheckIfArtCompleted(picture);
}

float GoldEarningObject::GetGoldRateGeneration() const {
    // An alternate time of 0 means the manager's rate is used. With an alternate of 4 the result
    // is 5.
    const float base = alternateGoldTimeGeneration != 0 ? alternateGoldTimeGeneration
                                                        : GoldManager::GetGoldRateGeneration();
    return base + 1;
}

float GoldEarningObject::GetAnAverageItemIncomePerSecond() const {
    // An income of 10 over a wait of 5 gives 2 per second; the random part and the coin's lead
    // time in AddGoldValue are not counted.
    return static_cast<float>(incomeValue) / GetGoldRateGeneration();
}

// Real time: the gallery pays while a frozen run's time scale is 0 too.
engine::Routine GoldEarningObject::AddGoldValue() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{engine::Random::Range(0.0f, 1.0f) +
                                                GetGoldRateGeneration()};
        PlayAnimation();
        co_await engine::WaitForSecondsRealtime{kCoinLeadTime};
        CustomUserData::AddGoldNumber(incomeValue);
    }
}

void GoldEarningObject::PlayAnimation() {
    // Without a coin prefab only the visual is skipped; AddGoldValue still pays.
    if (!coinAnimation.build) return;
    engine::GameObject& coin = engine().Instantiate(coinAnimation, &transform());
    coin.transform().SetLocalPosition(kCoinOffset);
    if (Coin* label = coin.GetComponent<Coin>()) label->UpdateCoinText(std::to_string(incomeValue));
    engine().Destroy(coin, kCoinLifetime);
}
