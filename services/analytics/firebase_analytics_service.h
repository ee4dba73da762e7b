#pragma once
// The analytics backend (the registry's IAnalytics): names are sanitised, map values converted
// to the SDK's typed parameters, and the event goes to the analytics SDK only while Enable is
// set. Turning it on also counts the app opening ("kivo_open_session", kept in the
// preferences and set as a user property).

#include "core/registry/analytics.h"
#include "core/registry/firebase_service.h"
#include "platform/sdk/analytics.h"

#include <string>
#include <vector>

namespace Kivomar::HarborSDK {

class IFirebaseAnalytics : public IAnalytics {
  public:
    using IAnalytics::LogEvent;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual void LogEvent(const std::string& eventName,
                          const std::vector<engine::sdk::Parameter>& para) = 0;
};

// Every space and every "-" becomes "_".
std::string SanitizeAnalyticsName(std::string name);
// Map order kept; 64-bit integers as integers, floats and doubles as floating numbers, anything
// else (32-bit integers too) as text; names sanitised.
std::vector<engine::sdk::Parameter> ToSdkParameters(const AnalyticsParams& param);

class FirebaseAnalyticsService : public FirebaseService,
                                 public IFirebaseAnalytics,
                                 public IStartup {
  public:
    static constexpr const char* kOpenSessionKey = "kivo_open_session";

    void Startup() override { FirebaseService::Startup(); }
    bool Enable() const override { return m_isEnable; }
    void SetEnable(bool enable) override;
    bool EnabledBy(const FirebaseConfiguration& configuration) const override {
        return configuration.analytics;
    }

    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsParams& param) override;
    void LogEvent(const std::string& eventName,
                  const std::vector<engine::sdk::Parameter>& para) override;

  private:
    static void CountOpenSession();
    bool m_isEnable = false;
};

}  // namespace Kivomar::HarborSDK
