#pragma once
// Shows a rewarded video once its scene has loaded and pops back with the outcome: 1000 with
// the reward's name, amount and placement when the video paid, 1001 when it closed first,
// failed to show, was not available, or there is no video service. The first outcome ends the
// state; its exit detaches the handlers, so a later event of the same video reaches nobody.

#include "core/statemachine/intent_keys.h"
#include "core/statemachine/scene_base_state.h"
#include "framework/states/event_binding.h"

#include <cstdint>
#include <string>

namespace Kivomar::Framework {

class StateAds : public SceneBaseState {
  public:
    static constexpr std::int32_t CODE_ADS_SUCCESS = ResultCodes::CODE_ADS_SUCCESS;
    static constexpr std::int32_t CODE_ADS_FAILED = ResultCodes::CODE_ADS_FAILED;
    static constexpr const char* REWARD_NAME = IntentKeys::REWARD_NAME;
    static constexpr const char* REWARD_AMOUNT = IntentKeys::REWARD_AMOUNT;
    static constexpr const char* REWARD_PLACEMENT = IntentKeys::REWARD_PLACEMENT;
    static constexpr const char* CONTEXT_SCREEN = IntentKeys::CONTEXT_SCREEN;
    static constexpr const char* CONTEXT_TYPE = IntentKeys::CONTEXT_TYPE;
    static constexpr const char* SONG = IntentKeys::SONG_DATA;

    void Enter(IntentPtr i) override;
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) override;
    void Exit() override;

    // Pops with `code`.
    virtual void Finish(std::int32_t code);
    virtual void ShowVideoAds();

    void VideoAdShowFailedEvent(const std::string& message);
    void VideoAdsClosedEvent();
    void VideoAdRewardedEvent(const std::string& placement, const std::string& rewardName,
                              std::int32_t amount);

  private:
    void FillContext();

    EventBinding<const std::string&, const std::string&, std::int32_t> rewarded_;
    EventBinding<> closed_;
    EventBinding<const std::string&> failed_;
};

}  // namespace Kivomar::Framework
