#pragma once
// Pays its income every few seconds of real time while its scene is loaded, with a flying coin,
// once the painting it sits on is completed. It works on any object: the scene tells it the
// painting's picture name. Whether it earns is decided once, at start, so a painting completed
// during a later song run starts earning at the next menu start.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/math.h"

#include <cstdint>
#include <functional>
#include <string>

class GoldEarningObject : public engine::Component {
  public:
    // Where the coin appears, from the object.
    static constexpr engine::Vector3 kCoinOffset{-1.02f, -2.75f, 0};
    static constexpr float kCoinLifetime = 2.2f;
    static constexpr float kCoinLeadTime = 0.5f;  // from the coin to the gold

    std::int32_t incomeValue = 0;           // gold a cycle
    engine::Prefab coinAnimation;           // a Coin at its root
    float animationDelay = 0;               // not used
    float alternateGoldTimeGeneration = 0;  // this object's base period; 0: the gold manager's
    // The picture name of the painting this object sits on (the gallery painting's).
    std::function<std::string()> paintingPrefab;

    void Awake() override;
    // After the whole scene woke, so the gallery has given its painting a picture.
    void Start() override;

    void SetupItem();
    std::int32_t GetIncomeValue() const { return incomeValue; }
    float GetGoldRateGeneration() const;
    float GetAnAverageItemIncomePerSecond() const;
    virtual bool CheckIfCanGatherGold() const;
    void PlayAnimation();

  private:
    engine::Routine AddGoldValue();
};
