/*
 * Plays a rewarded video without an ad network. A request passes the availability and playing
 * checks, waits in a coroutine, and is then queued to the main thread, where RaiseOutcome fires
 * the events for the mode that was set when the request came in. playing_ spans that whole path
 * and admits one video at a time.
 */
#include "services/ads/plain_rewarded_video.h"

#include "gameplay/global_infos.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"
#include "services/registry/development.h"
#include "services/registry/do_on_main_thread.h"

namespace Kivomar::HarborSDK {

std::optional<VideoAdsMode> ParseVideoAdsMode(std::string_view text) {
    if (text == "reward") return VideoAdsMode::reward;
    if (text == "close") return VideoAdsMode::close;
    if (text == "unavailable") return VideoAdsMode::unavailable;
    if (text == "fail") return VideoAdsMode::fail;
    return std::nullopt;
}

void PlainRewardedVideo::Start() {
    StartCoroutine(PublishAvailability());
}

void PlainRewardedVideo::SetMode(VideoAdsMode mode) {
    mode_ = mode;
    // The mode applies to new requests at once; a video already playing keeps the outcome it
    // started with.
    StartCoroutine(PublishAvailability());
}

engine::Routine PlainRewardedVideo::PublishAvailability() {
    co_await engine::WaitForSecondsRealtime{kAvailabilityDelay};
    // Availability is read after the wait, so two quick mode changes both publish the later mode.
    GlobalInfos::adsAreReady = RewardedVideoAvailability();
}

void PlainRewardedVideo::ShowRewardedVideo(const AdPlacement& adPlacement) {
    LogVideoAds("videoads_show_ready");
    // Unavailable ends here, so Play never receives that mode as an outcome.
    if (!RewardedVideoAvailability()) {
        LogVideoAds("videoads_show_notready");
        engine::Log("PlainRewardedVideo: no rewarded video is available");
        return;
    }
    if (playing_) {
        engine::Log("PlainRewardedVideo: a video is playing; the request is ignored");
        return;
    }
    playing_ = true;
    StartCoroutine(Play(adPlacement, mode_));
}

// The placement is taken by value because the routine outlives the call that started it.
engine::Routine PlainRewardedVideo::Play(AdPlacement placement, VideoAdsMode outcome) {
    co_await engine::WaitForSecondsRealtime{kOutcomeDelay};
    DoOnMainThread::QueueOnMainThread(
        [self = engine::Ref<PlainRewardedVideo>(this), placement = std::move(placement), outcome] {
            // The component may be destroyed while the call waits in the queue; the reference is
            // then empty and nothing is raised.
            if (self) self->RaiseOutcome(placement, outcome);
        });
}

void PlainRewardedVideo::RaiseOutcome(const AdPlacement& placement, VideoAdsMode outcome) {
    // Cleared before any event, so a listener can request another video from its handler without
    // being ignored.
    playing_ = false;
    if (outcome == VideoAdsMode::fail) {
        failed_.Invoke("the stand-in was told to fail");
        return;
    }
    opened_.Invoke();
    if (outcome == VideoAdsMode::reward) {
        Development::Log("PlainRewardedVideo: RewardedVideoAdRewardedEvent");
        rewarded_.Invoke(placement.PlacementName, placement.RewardName, placement.RewardAmount);
    }
    closed_.Invoke();
}

void PlainRewardedVideo::LogVideoAds(const std::string& eventName) {
    engine::Log("LogVideoAds: " + eventName + " song_id=" + m_context.SongId +
                " screen=" + m_context.Screen + " type=" + m_context.Type);
}

std::optional<AdPlacement> PlainRewardedVideo::GetPlacement(const std::string& placementName) {
    // Only the default placement is known here; any other name gives nothing.
    if (placementName != kDefaultPlacement.PlacementName) return std::nullopt;
    return kDefaultPlacement;
}

}  // namespace Kivomar::HarborSDK
