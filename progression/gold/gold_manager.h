#pragma once
// The menu scene's gold: shows the balance, turns time away into offline gold and decides when
// the coins popup may show (at most once per application process, at its first credit, and
// never in the process of the installation's very first credit).

#include "core/registry/singleton.h"
#include "platform/engine/ref.h"

#include <cstdint>

namespace engine::ui {
class Text;
}
class CoinsPopup;

class GoldManager : public Singleton<GoldManager> {
  public:
    // Base earning period of an earning object, in seconds, before its +1.
    static inline float goldRateGeneration = 3;
    engine::Ref<engine::ui::Text> goldText;
    float maxTimeToGatherGold = 3;  // hours of time away that still pay
    float offlineGoldMultiplier = 0.5f;
    engine::Ref<CoinsPopup> coinsPopup;  // found at creation when not set

    static float GetGoldRateGeneration() { return goldRateGeneration; }

    void Awake() override;
    void Start() override;

    void UpdateTheGoldView();
    // Credits half the earning objects' rate for `seconds` away (at most maxTimeToGatherGold).
    void AddGoldOffline(float seconds);
    void ShowCoinsGatheredPopupIfCorrecltyAppliedToAnyGivenSituation(std::int32_t value);
    // The coins popup with `value`, only for a positive value.
    void ShowCoinsPopupAndUpdateInfo(std::int32_t value);

    // What `seconds` away pay at `goldPerSecond`, capped and truncated toward zero.
    std::int32_t OfflineGold(float seconds, float goldPerSecond) const;
    // The summed rate of the scene's earning objects that can gather, in gold per second.
    float EarningRate() const;

    // Tests: back to a fresh process.
    static void ResetStaticState() {
        goldRateGeneration = 3;
        popupStepRanInThisProcess = false;
    }

  private:
    // "NewGameInstance" alone would stay 1 after a process that never quit cleanly (a crash, a
    // kill) and hide the popup from every later process until a clean quit.
    static inline bool popupStepRanInThisProcess = false;
};
