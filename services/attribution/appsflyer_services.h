#pragma once
// Install attribution: one service per platform, of which the registry makes the running
// platform's. Start-up loads the "appsflyer" configuration and initialises the SDK; every
// variant sends "af_open_session" once. The editor variants (the desktop's) initialise nothing,
// log "[Editor] LogEvent ..." lines and record the events in the attribution SDK's file.

#include "core/registry/analytics.h"
#include "core/registry/configuration_service.h"
#include "core/registry/startup.h"
#include "platform/engine/component.h"
#include "services/attribution/appsflyer_configuration.h"

#include <memory>
#include <string>

namespace Kivomar::HarborSDK {

class IAppsflyerService : public IAnalytics {
  public:
    virtual void Init(const std::string& devKey, const std::string& ituneId) = 0;
    virtual void AppsFlyerTrackerCallbacks() = 0;
};

class AppsflyerService : public engine::Component, public IAppsflyerService, public IStartup {
  public:
    static inline const ServiceConfigurationAttribute serviceConfiguration{"appsflyer"};

    std::shared_ptr<AppsflyerConfiguration> configuration;
    bool IsInitialized = false;

    void Startup() override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsParams& param) override;
};

class AppsflyerAndroidService : public AppsflyerService {
  public:
    void Init(const std::string& devKey, const std::string& appId) override;
    void AppsFlyerTrackerCallbacks() override { LogEvent("af_android_conversion"); }
};

class AppsflyerIosService : public AppsflyerService {
  public:
    void Init(const std::string& devKey, const std::string& appId) override;
    void AppsFlyerTrackerCallbacks() override { LogEvent("af_ios_conversion"); }
};

class AppsflyerEditorService : public AppsflyerService {
  public:
    void Init(const std::string& devKey, const std::string& appId) override;
    void AppsFlyerTrackerCallbacks() override { LogEvent("af_editor_conversion"); }
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsParams& param) override;
};

class AppsflyerWindowsService : public AppsflyerEditorService {};
class AppsflyerMacService : public AppsflyerEditorService {};

}  // namespace Kivomar::HarborSDK
