/*
 * Redraws the countdown and its bar from the network's remaining time on each update.
 */
#include "services/ads/sponsor_card.h"

#include "platform/sdk/ad_network.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <cmath>

using engine::sdk::AdNetwork;

std::string SponsorCard::CountDownText(float secondsLeft) {
    // Rounding up keeps a positive rest from reading 0: 4.2 gives "Reward in 5 s", 0.3 gives
    // "Reward in 1 s".
    if (secondsLeft <= 0) return "Reward earned";
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " s";
}

void SponsorCard::Update() {
    const float left = AdNetwork::SecondsLeft();
    if (countDownText) countDownText->text = CountDownText(left);
    // The bar grows as time runs out: with a quarter of the video left it is 0.75 full.
    if (progressFill) progressFill->SetFillAmount(1 - left / AdNetwork::kVideoSeconds);
}

void SponsorCard::Close() {
    AdNetwork::CloseShow();
}
