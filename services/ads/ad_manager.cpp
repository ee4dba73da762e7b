/*
 * Reads the ad network's availability once at Start, keeps the flag current through a subscription
 * that OnDestroy ends, and ignores ShowRewardedAd while the flag is false.
 */
#include "services/ads/ad_manager.h"

#include "platform/sdk/ad_network.h"

using engine::sdk::AdNetwork;

void AdManager::Start() {
    rewardedVideoAvailability = AdNetwork::IsRewardedVideoAvailable();
    subscription_ = AdNetwork::RewardedVideo().availabilityChanged.Subscribe(
        *this, [this](bool available) { rewardedVideoAvailability = available; });
}

void AdManager::OnDestroy() {
    AdNetwork::RewardedVideo().availabilityChanged.Unsubscribe(subscription_);
}

void AdManager::ShowRewardedAd() {
    if (rewardedVideoAvailability) AdNetwork::ShowRewardedVideo();
}
