#pragma once
// The rewarded-video flow entered from a song's preview control. It must come after the ads
// state among the machine's states, so that a push of the ads state finds the ads state itself.

#include "framework/states/state_ads.h"

namespace Kivomar::Framework {

class StatePreview : public StateAds {};

}  // namespace Kivomar::Framework
