/*
 * Fetches the user data and the analytics from the registry on each call, so no pointer is kept
 * between uses.
 */
#include "framework/states/state_services.h"

#include "core/registry/bootstrap.h"

#include <cassert>

namespace Kivomar::Framework {

IUserData& RequiredUserData() {
    auto* userData = HarborSDK::Bootstrap::GetService<IUserData>();
    // Callers receive a reference and make no null test of their own.
    assert(userData != nullptr && "the screen states need the registry's UserData: register it");
    return *userData;
}

HarborSDK::IEngagementAnalyticService* EngagementAnalytics() {
    return HarborSDK::Bootstrap::GetService<HarborSDK::IEngagementAnalyticService>();
}

}  // namespace Kivomar::Framework
