/*
 * Plays one rewarded video as a state of the machine and turns the service's events into a result
 * intent for the state beneath. Enter attaches three handlers to the video service before the base
 * Enter runs, so they are in place by the time OnSceneLoaded asks for the video. Each handler,
 * like each early refusal in ShowVideoAds, ends in a Pop whose Code tells the outcome.
 */
#include "framework/states/state_ads.h"

#include "core/catalogue/song_data.h"
#include "core/registry/bootstrap.h"
#include "core/registry/development.h"
#include "core/registry/video_ads.h"
#include "core/statemachine/cstate_machine.h"
#include "platform/engine/log.h"

namespace Kivomar::Framework {

namespace {

HarborSDK::IVideoAds* VideoAds() {
    return HarborSDK::Bootstrap::GetService<HarborSDK::IVideoAds>();
}

}  // namespace

void StateAds::Enter(IntentPtr i) {
    if (HarborSDK::IVideoAds* ads = VideoAds()) {
        // Every registry service is an engine object, which the bindings watch.
        const auto& source = dynamic_cast<const engine::Object&>(*ads);
        // The binding also keeps the service's lifetime, so an Unbind after the service is gone
        // does not touch the dead event.
        rewarded_.Bind(
            source, ads->onVideoAdRewardedEvent(), *this,
            [this](const std::string& placement, const std::string& name, std::int32_t amount) {
                VideoAdRewardedEvent(placement, name, amount);
            });
        closed_.Bind(source, ads->onVideoAdsClosedEvent(), *this,
                     [this] { VideoAdsClosedEvent(); });
        failed_.Bind(source, ads->onVideoAdShowFailedEvent(), *this,
                     [this](const std::string& message) { VideoAdShowFailedEvent(message); });
    } else {
        // Entering goes on without a service: ShowVideoAds meets the same null once the scene has
        // loaded and pops with CODE_ADS_FAILED there.
        engine::LogError("IVideoAds is not found");
    }
    SceneBaseState::Enter(std::move(i));
}

void StateAds::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    ShowVideoAds();
    SceneBaseState::OnSceneLoaded(scene, mode);
}

void StateAds::Exit() {
    rewarded_.Unbind();
    closed_.Unbind();
    failed_.Unbind();
    SceneBaseState::Exit();
}

void StateAds::ShowVideoAds() {
    HarborSDK::IVideoAds* ads = VideoAds();
    if (ads == nullptr) {
        engine::LogError("There is no VideoAds service ");
        Finish(CODE_ADS_FAILED);
        return;
    }
    if (!ads->RewardedVideoAvailability()) {
        engine::LogError("VideoAds service is not available.");
        Finish(CODE_ADS_FAILED);
        return;
    }
    // Must come before the show call, so that the context already describes this video when the
    // service starts it.
    FillContext();
    ads->ShowRewardedVideo();
}

void StateAds::FillContext() {
    // The lookup is not tested here; ShowVideoAds calls this only after it has found the service.
    HarborSDK::AdsContext& context = VideoAds()->Context();
    if (!m_stateData) return;
    // A field is written only when the state's data holds its value, otherwise the context keeps
    // what it had. The continue video pushed by StatePlay with a song sets all five fields.
    if (SongPtr song = m_stateData->getObject<ISongData>(SONG)) {
        context.Level = song->Level();
        context.SongId = song->Id();
        context.SongName = song->Name();
    }
    if (auto screen = m_stateData->getString(CONTEXT_SCREEN)) context.Screen = *screen;
    if (auto type = m_stateData->getString(CONTEXT_TYPE)) context.Type = *type;
}

void StateAds::Finish(std::int32_t code) {
    auto result = std::make_shared<StateIntentData>();
    result->Code = code;
    StateMachine->Pop(result);
}

void StateAds::VideoAdShowFailedEvent(const std::string&) {
    HarborSDK::Development::Log("VideoAdShowFailedEvent");
    Finish(CODE_ADS_FAILED);
}

void StateAds::VideoAdsClosedEvent() {
    HarborSDK::Development::Log("VideoAdsClosedEvent");
    // A close counts as a failure because a reward that came earlier has already popped the state
    // and detached this handler.
    Finish(CODE_ADS_FAILED);
}

void StateAds::VideoAdRewardedEvent(const std::string& placement, const std::string& rewardName,
                                    std::int32_t amount) {
    HarborSDK::Development::Log("VideoAdRewardedEvent");
    // Built here instead of through Finish, since a success carries the reward's data beside the
    // code.
    auto result = std::make_shared<StateIntentData>();
    result->Code = CODE_ADS_SUCCESS;
    result->putData(REWARD_NAME, rewardName);
    result->putData(REWARD_AMOUNT, amount);
    result->putData(REWARD_PLACEMENT, placement);
    StateMachine->Pop(result);
}

}  // namespace Kivomar::Framework
