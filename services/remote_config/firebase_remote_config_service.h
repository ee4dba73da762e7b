#pragma once
// The SDK's remote-configuration service: off until Enable is set, which turns on developer
// mode and fetches; the fetch's completion is moved to the main thread, where fetched values
// are activated on success and onRemoteConfigFetchComplete is told the outcome.

#include "core/registry/firebase_service.h"
#include "platform/sdk/remote_config.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Kivomar::HarborSDK {

class IIRemoteRemoteConfig {
  public:
    virtual ~IIRemoteRemoteConfig() = default;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual std::int64_t GetIntValueRemoteConfig(const std::string& name) = 0;
    virtual double GetFloatValueRemoteConfig(const std::string& name) = 0;
    virtual std::string GetStringValueRemoteConfig(const std::string& name) = 0;
    virtual bool GetBoolValueRemoteConfig(const std::string& name) = 0;
    virtual void FetchRemoteDataData(bool isTest = false) = 0;
};

class FirebaseRemoteConfigService : public FirebaseService, public IIRemoteRemoteConfig {
  public:
    static inline std::function<void(bool)> onRemoteConfigFetchComplete;
    float remoteConfigFetchTimeExpire = 0;  // hours

    bool Enable() const override { return m_enable; }
    void SetEnable(bool enable) override;
    bool EnabledBy(const FirebaseConfiguration& configuration) const override {
        return configuration.remoteConfig;
    }
    std::int64_t GetIntValueRemoteConfig(const std::string& name) override;
    double GetFloatValueRemoteConfig(const std::string& name) override;
    std::string GetStringValueRemoteConfig(const std::string& name) override;
    bool GetBoolValueRemoteConfig(const std::string& name) override;
    void FetchRemoteDataData(bool isTest = false) override;
    void DisplayAllKeys();

  private:
    static void FetchComplete(bool failed);
    bool m_enable = false;
};

}  // namespace Kivomar::HarborSDK
