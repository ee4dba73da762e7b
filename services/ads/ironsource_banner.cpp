/*
 * Passes banner requests to the ad network and turns the network's banner events into development
 * log lines, with an analytics event for some of them. Start subscribes and OnDestroy
 * unsubscribes, so the handlers stay connected for the component's life, whether or not a banner
 * is on screen. No banner state is kept here: hiding and showing are plain calls to the network.
 */
#include "services/ads/ironsource_banner.h"

#include "core/registry/analytics.h"
#include "core/registry/bootstrap.h"
#include "core/registry/development.h"
#include "platform/sdk/ad_network.h"
#include "services/ads/event_watch.h"

namespace Kivomar::HarborSDK {

using engine::sdk::AdNetwork;

namespace {

void Note(const char* line) {
    Development::Log(line);
}

}  // namespace

void IronsourceBanner::Start() {
    engine::sdk::BannerEvents& sdk = AdNetwork::Banner();
    unsubscribe_ = {
        Watch(sdk.loaded, *this, [] { Note("BannerAdLoadedEvent"); }),
        Watch(sdk.loadFailed, *this,
              [](const engine::sdk::AdError& error) {
                  Development::Log("BannerAdLoadFailedEvent " + std::to_string(error.code) + " " +
                                   error.description);
              }),
        Watch(sdk.clicked, *this,
              [] {
                  Note("BannerAdClickedEvent");
                  SendClick();
              }),
        Watch(sdk.screenPresented, *this,
              [] {
                  Note("BannerAdScreenPresentedEvent");
                  SendClick();
              }),
        Watch(sdk.screenDismissed, *this, [] { Note("BannerAdScreenDismissedEvent"); }),
        Watch(sdk.leftApplication, *this, [] { Note("BannerAdLeftApplicationEvent"); }),
    };
}

void IronsourceBanner::OnDestroy() {
    // Clearing the list after running it makes a second call do nothing.
    for (const auto& unsubscribe : unsubscribe_)
        unsubscribe();
    unsubscribe_.clear();
}

void IronsourceBanner::SendClick() {
    // With no analytics service the event is dropped silently.
    if (IAnalytics* analytics = Bootstrap::GetService<IAnalytics>())
        analytics->LogEvent(EVENT_BANNER_CLICK);
}

void IronsourceBanner::LoadBanner(BannerPosition position) {
    Development::Log(std::string("LoadBanner ") +
                     (position == BannerPosition::TOP ? "TOP" : "BOTTOM"));
    SendClick();
    // The network receives the enumerator's number, so renumbering BannerPosition would change the
    // position that is asked for.
    AdNetwork::LoadBanner(static_cast<int>(position));
}

void IronsourceBanner::HideBanner() {
    AdNetwork::HideBanner();
}

void IronsourceBanner::ShowBanner() {
    AdNetwork::DisplayBanner();
}

}  // namespace Kivomar::HarborSDK
