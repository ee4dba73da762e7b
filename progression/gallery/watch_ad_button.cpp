/*
 * Runs one rewarded video request at a time for one painting. OnClick subscribes to the reward,
 * closed and failed events, and whichever arrives first ends all three subscriptions; only the
 * reward goes on to unlock the painting and refresh the gallery. The ids also serve as the state:
 * rewarded_ at 0 or above means a request is open.
 */
#include "progression/gallery/watch_ad_button.h"

#include "core/registry/bootstrap.h"
#include "core/registry/video_ads.h"
#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/gallery_painting.h"
#include "services/ads/ad_manager.h"

namespace {

Kivomar::HarborSDK::IVideoAds* Videos() {
    return Kivomar::HarborSDK::Bootstrap::GetService<Kivomar::HarborSDK::IVideoAds>();
}

}  // namespace

void WatchAdButton::Update() {
    if (!lockedOnly || !galleryPainting) return;
    const bool locked = !CustomUserData::CheckIfArtUnlocked(galleryPainting->GetPictureName());
    // SetActive is called only on a change, not every frame.
    if (lockedOnly->activeSelf() != locked) lockedOnly->SetActive(locked);
}

void WatchAdButton::OnClick() {
    AdManager* ads = AdManager::Instance(engine());
    Kivomar::HarborSDK::IVideoAds* videos = Videos();
    if (ads == nullptr || !ads->rewardedVideoAvailability || videos == nullptr) {
        engine::Log("WatchAdButton: no rewarded video to show");
        return;
    }
    // A second request would overwrite the three ids, and the first subscriptions could no longer
    // be ended.
    if (rewarded_ >= 0) return;  // this button's video is under way
    rewarded_ = videos->onVideoAdRewardedEvent().Subscribe(
        *this, [this](const std::string&, const std::string&, std::int32_t) { Rewarded(); });
    closed_ = videos->onVideoAdsClosedEvent().Subscribe(*this, [this] { Unsubscribe(); });
    failed_ = videos->onVideoAdShowFailedEvent().Subscribe(
        *this, [this](const std::string&) { Unsubscribe(); });
    // Asked for last, so that an event raised during this call already finds its handler.
    ads->ShowRewardedAd();
}

void WatchAdButton::Rewarded() {
    // Done before the checks, so the button can start a new request even if the painting or its
    // picture is gone.
    Unsubscribe();
    if (!galleryPainting || !galleryPainting->picture) return;
    CustomUserData::UnlockPainting(galleryPainting->GetPictureName(),
                                   galleryPainting->picture->texture);
    if (Gallery* gallery = engine().FindObjectOfType<Gallery>(true)) gallery->UpdatePaintingsInfo();
}

void WatchAdButton::Unsubscribe() {
    if (Kivomar::HarborSDK::IVideoAds* videos = Videos(); videos != nullptr && rewarded_ >= 0) {
        videos->onVideoAdRewardedEvent().Unsubscribe(rewarded_);
        videos->onVideoAdsClosedEvent().Unsubscribe(closed_);
        videos->onVideoAdShowFailedEvent().Unsubscribe(failed_);
    }
    // The ids are reset even when the service is null, so a repeated call, such as the one from
    // OnDestroy, finds nothing left to end.
    rewarded_ = closed_ = failed_ = -1;
}

void WatchAdButton::OnDestroy() {
    Unsubscribe();
}
