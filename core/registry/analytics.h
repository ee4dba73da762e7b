#pragma once
// The analytics service the services layer sends its events through (the registry answers with
// the analytics service; the attribution service is one too). A parameter map keeps its order.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Kivomar::HarborSDK {

// 64-bit integers and floating numbers go out as numbers, everything else as text.
using AnalyticsValue = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsParams& param) = 0;
};

}  // namespace Kivomar::HarborSDK
