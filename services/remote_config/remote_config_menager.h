#pragma once
// The game's own remote configuration in the menu: the defaults of its two keys once the SDK's
// dependencies check out, a fetch 1 s after it is made (activated when it succeeds), and the
// panel recoloured 2 s after its scene starts with whatever values are active then.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/sdk/remote_config.h"

#include <atomic>
#include <memory>

class ChangeColorFromRemoteConfig;

class RemoteConfigMenager : public engine::Component {
  public:
    static constexpr float kFetchDelay = 1.0f;  // scaled seconds after creation
    static constexpr float kColorDelay = 2.0f;  // scaled seconds after scene start

    engine::Ref<ChangeColorFromRemoteConfig> configUpdate;
    bool firebaseInitialized() const { return *initialized_; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void FetchDataAsync();

  private:
    static void FetchComplete(engine::sdk::RemoteConfig::FetchState state);
    void ChangeColor();

    // Set from the SDK's thread.
    std::shared_ptr<std::atomic<bool>> initialized_ = std::make_shared<std::atomic<bool>>(false);
};
