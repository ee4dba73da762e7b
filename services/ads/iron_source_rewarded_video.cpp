/*
 * Moves the ad network's rewarded-video events onto the main thread, reports them and raises the
 * service's own callbacks. Start subscribes; from then on an event is queued by OnMainThread,
 * handled by an On... method or a small lambda, and handed to listeners through Raise. Show
 * requests and handlers share loadedAdsCount_TM_, the repeat guard, which is 1 while it is up and
 * 0 otherwise. Availability is kept twice: in a member that changes at once, and in
 * GlobalInfos::adsAreReady, which a coroutine updates later.
 */
#include "services/ads/iron_source_rewarded_video.h"

#include "core/registry/analytics.h"
#include "core/registry/bootstrap.h"
#include "core/registry/development.h"
#include "core/registry/do_on_main_thread.h"
#include "gameplay/run/analitics_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/log.h"

#include <exception>

namespace Kivomar::HarborSDK {

using engine::sdk::AdNetwork;
using EventId = AnaliticsManager::EventId;

namespace {

// Subscribes `handler` to `event` so that it runs on the main thread through the queue, for as
// long as `owner` lives; returns the unsubscription.
template <class... Args, class Handler>
std::function<void()> OnMainThread(engine::Event<Args...>& event, const engine::Object& owner,
                                   Handler handler) {
    // The queued call may run after the owner is gone, so the lifetime token is tested when the
    // handler is about to run, not when the event comes in. Without that test the handlers'
    // captured this could dangle.
    const int id = event.Subscribe(owner, [life = owner.Lifetime(), handler](Args... args) {
        // Arguments are stored as decayed copies because an event passes references, such as an
        // AdError, that need not outlive the Invoke call, while the handler runs later.
        DoOnMainThread::QueueOnMainThread([life, handler, ... values = std::decay_t<Args>(args)] {
            if (!life.expired()) handler(values...);
        });
    });
    // The event is captured by reference, so it must outlive the returned function.
    return [&event, id] { event.Unsubscribe(id); };
}

}  // namespace

// A listener's std::exception stops here and is logged, so it cannot reach the main-thread queue
// that runs the handlers. Anything thrown that does not derive from std::exception still passes
// through.
template <class... Args>
void IronSourceRewardedVideo::Raise(engine::Event<Args...>& event, Args... args) {
    try {
        event.Invoke(args...);
    } catch (const std::exception& error) {
        engine::LogError(std::string("Ads Analytics error: ") + error.what());
    }
}

void IronSourceRewardedVideo::Start() {
    AdNetwork::ShouldTrackNetworkState(true);
    Subscribe();
}

void IronSourceRewardedVideo::Subscribe() {
    engine::sdk::RewardedVideoEvents& sdk = AdNetwork::RewardedVideo();
    unsubscribe_ = {
        OnMainThread(sdk.opened, *this, [this] { OnOpened(); }),
        OnMainThread(sdk.closed, *this,
                     [this] {
                         // The guard goes down before listeners are told, so one that asks for the
                         // next video from inside the closed callback is not swallowed.
                         loadedAdsCount_TM_ = 0;
                         Raise(closed_);
                     }),
        OnMainThread(sdk.availabilityChanged, *this,
                     [this](bool available) { OnAvailabilityChanged(available); }),
        OnMainThread(
            sdk.started, *this,
            [] { Development::Log("IronSourceRewardedVideo: RewardedVideoAdStartedEvent"); }),
        OnMainThread(sdk.ended, *this, [this] { OnEnded(); }),
        OnMainThread(sdk.rewarded, *this,
                     [this](const engine::sdk::AdPlacementInfo& p) { OnRewarded(p); }),
        OnMainThread(sdk.showFailed, *this,
                     [this](const engine::sdk::AdError& e) { OnShowFailed(e); }),
        OnMainThread(
            sdk.clicked, *this,
            [this](const engine::sdk::AdPlacementInfo&) { LogVideoAds("videoads_click"); }),
    };
}

void IronSourceRewardedVideo::OnDestroy() {
    // Unsubscribing stops new events only. A handler that is already queued is held back by
    // nothing but the lifetime test in OnMainThread.
    for (const auto& unsubscribe : unsubscribe_)
        unsubscribe();
    unsubscribe_.clear();
}

void IronSourceRewardedVideo::OnAvailabilityChanged(bool available) {
    rewardedVideoAvailability_ = available;
    Development::Log(
        std::string("IronSourceRewardedVideo: RewardedVideoAvailabilityChangedEvent: ") +
        (available ? "True" : "False"));
    // Each change starts its own coroutine with its own value, so quick changes are delayed, not
    // merged: true at 0 s and false at 0.05 s are published at about 0.1 s and 0.15 s.
    StartCoroutine(PublishAvailability(available));
}

// Lowers the guard by time for requests that bring no closed or failed event, such as one made
// while no video is available.
engine::Routine IronSourceRewardedVideo::RestartAdsCount() {
    co_await engine::WaitForSecondsRealtime{kRepeatGuardSeconds};
    loadedAdsCount_TM_ = 0;
}

engine::Routine IronSourceRewardedVideo::PublishAvailability(bool available) {
    co_await engine::WaitForSecondsRealtime{kAvailabilityDelay};
    GlobalInfos::adsAreReady = available;
}

void IronSourceRewardedVideo::OnOpened() {
    LogVideoAds("videoads_show");
    Raise(opened_);
}

void IronSourceRewardedVideo::OnEnded() {
    AnaliticsManager::LogEvent(EventId::videoads_finish);
    LogVideoAds("videoads_finish");
}

void IronSourceRewardedVideo::OnRewarded(const engine::sdk::AdPlacementInfo& placement) {
    Development::Log("IronSourceRewardedVideo: RewardedVideoAdRewardedEvent");
    // The argument types are spelled out because deduction would clash: the event gives const
    // std::string&, while the passed strings give plain std::string.
    Raise<const std::string&, const std::string&, std::int32_t>(
        rewarded_, placement.placementName, placement.rewardName, placement.rewardAmount);
}

void IronSourceRewardedVideo::OnShowFailed(const engine::sdk::AdError& error) {
    // Cleared first, as on closing, so a listener may retry from inside the failure callback.
    loadedAdsCount_TM_ = 0;
    LogVideoAds("videoads_show_failed");
    Raise<const std::string&>(failed_, error.description);
}

void IronSourceRewardedVideo::ShowRewardedVideo() {
    // These two are sent ahead of the guard and so count every request. With a video ready, two
    // taps 0.5 s apart give two videoads_click and two videoads_show, but one videoads_show_ready.
    AnaliticsManager::LogEvent(EventId::videoads_click);
    AnaliticsManager::LogEvent(EventId::videoads_show);
    if (loadedAdsCount_TM_ != 0) return;
    loadedAdsCount_TM_ = 1;
    StartCoroutine(RestartAdsCount());
    LogVideoAds("videoads_show_ready");
    // Both answers are needed: the network's present one and the last availability that reached
    // the main thread. A video that has just become available is therefore not shown until its
    // queued availability event has been handled.
    if (AdNetwork::IsRewardedVideoAvailable() && rewardedVideoAvailability_) {
        AnaliticsManager::LogEvent(EventId::videoads_show_ready);
        AdNetwork::ShowRewardedVideo();
        return;
    }
    AnaliticsManager::LogEvent(EventId::videoads_show_notready);
    AnaliticsManager::LogEvent(EventId::videoads_show_failed);
    LogVideoAds("videoads_show_notready");
    engine::Log("IronSourceRewardedVideo: no rewarded video is available");
}

void IronSourceRewardedVideo::ShowRewardedVideo(const AdPlacement& adPlacement) {
    LogVideoAds("videoads_show_ready");
    if (AdNetwork::IsRewardedVideoAvailable()) {
        AdNetwork::ShowRewardedVideo(adPlacement.PlacementName);
        return;
    }
    LogVideoAds("videoads_show_notready");
    engine::Log("IronSourceRewardedVideo: no rewarded video is available");
}

void IronSourceRewardedVideo::LogVideoAds(const std::string& eventName) {
    IAnalytics* analytics = Bootstrap::GetService<IAnalytics>();
    if (analytics == nullptr) {
        engine::LogError("Missing an analytics provider");
        return;
    }
    analytics->LogEvent(eventName, {{"song_id", m_context.SongId},
                                    {"song_name", m_context.SongName},
                                    {"screen", m_context.Screen},
                                    {"level", m_context.Level},
                                    {"type", m_context.Type}});
}

std::optional<AdPlacement> IronSourceRewardedVideo::GetPlacement(const std::string& placementName) {
    std::optional<engine::sdk::AdPlacementInfo> info = AdNetwork::GetPlacementInfo(placementName);
    // An unknown placement gives an empty result, so callers must test it before reading the
    // reward.
    if (!info) return std::nullopt;
    return AdPlacement{info->placementName, info->rewardName, info->rewardAmount};
}

}  // namespace Kivomar::HarborSDK
