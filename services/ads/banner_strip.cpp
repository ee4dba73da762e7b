/*
 * Each update compares the strip object's active state with the banner's and switches it only when
 * they differ; an unset strip makes Update do nothing.
 */
#include "services/ads/banner_strip.h"

#include "platform/engine/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/image.h"

using engine::sdk::AdNetwork;

namespace {
constexpr int kBottom = 2;
}

bool BannerStrip::Shown() {
    return AdNetwork::IsBannerShown() && AdNetwork::BannerPosition() == kBottom;
}

void BannerStrip::Update() {
    if (!strip) return;
    engine::GameObject& object = strip->gameObject();
    if (object.activeSelf() != Shown()) object.SetActive(Shown());
}
