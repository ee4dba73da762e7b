#pragma once
// The services the screen states look up through the registry at the moment of use.

#include "core/catalogue/engagement_analytic_service.h"
#include "core/catalogue/user_data.h"

namespace Kivomar::Framework {

// The user data; the registry always makes one.
IUserData& RequiredUserData();
// Null when there is no engagement analytics (its events are then not sent).
HarborSDK::IEngagementAnalyticService* EngagementAnalytics();

}  // namespace Kivomar::Framework
