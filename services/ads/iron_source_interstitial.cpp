/*
 * Turns the ad network's interstitial events into analytics events and passes load and show
 * failures on to the game with the network's description. OnEnable subscribes the handlers and
 * keeps the unsubscriptions they return; OnDisable runs them, so reporting follows the component's
 * enabled state. Requests go to the network, and their outcome comes back through those handlers.
 * Reports go through LogFullAds, which adds the song and screen values from m_context, so the
 * context must be current when an event arrives.
 */
#include "services/ads/iron_source_interstitial.h"

#include "core/registry/analytics.h"
#include "core/registry/bootstrap.h"
#include "platform/engine/log.h"
#include "services/ads/event_watch.h"

namespace Kivomar::HarborSDK {

using engine::sdk::AdNetwork;

const char* InterstitialShowFailedEventName(int errorCode) {
    return errorCode == AdNetwork::kNoFillCode ? "fullads_show_notready" : "fullads_show_failed";
}

void IronSourceInterstitial::OnEnable() {
    engine::sdk::InterstitialEvents& sdk = AdNetwork::Interstitial();
    // The assignment drops whatever the list held without running it, so OnDisable has to come
    // between two calls, or the earlier subscriptions could no longer be ended from here.
    unsubscribe_ = {
        Watch(sdk.ready, *this, [this] { LogFullAds("fullads_request_success"); }),
        Watch(sdk.loadFailed, *this,
              [this](const engine::sdk::AdError& error) {
                  LogFullAds("fullads_request_failed");
                  loadFailed_.Invoke(error.description);
              }),
        Watch(sdk.showSucceeded, *this, [this] { LogFullAds("fullads_show"); }),
        Watch(sdk.showFailed, *this,
              [this](const engine::sdk::AdError& error) { OnShowFailed(error); }),
        Watch(sdk.clicked, *this, [this] { LogFullAds("fullads_click"); }),
        Watch(sdk.opened, *this, [] {}),
        Watch(sdk.closed, *this, [this] { LogFullAds("fullads_finish"); }),
    };
}

void IronSourceInterstitial::OnDisable() {
    for (const auto& unsubscribe : unsubscribe_)
        unsubscribe();
    unsubscribe_.clear();
}

void IronSourceInterstitial::OnShowFailed(const engine::sdk::AdError& error) {
    LogFullAds(InterstitialShowFailedEventName(error.code));
    showFailed_.Invoke(error.description);
}

void IronSourceInterstitial::LoadInterstitial() {
    LogFullAds("fullads_request");
    AdNetwork::LoadInterstitial();
}

void IronSourceInterstitial::ShowInterstitial() {
    if (AdNetwork::IsInterstitialReady()) AdNetwork::ShowInterstitial();
}

void IronSourceInterstitial::ShowInterstitial(const std::string& placementName) {
    if (AdNetwork::IsInterstitialReady()) AdNetwork::ShowInterstitial(placementName);
}

void IronSourceInterstitial::LogFullAds(const std::string& eventName) {
    IAnalytics* analytics = Bootstrap::GetService<IAnalytics>();
    // Without an analytics service the event is lost and an error is logged, but the ad call that
    // led here carries on.
    if (analytics == nullptr) {
        engine::LogError("Missing an analytics provider");
        return;
    }
    analytics->LogEvent(eventName, {{"song_id", m_context.SongId},
                                    {"song_name", m_context.SongName},
                                    {"screen", m_context.Screen},
                                    {"level", m_context.Level}});
}

}  // namespace Kivomar::HarborSDK
