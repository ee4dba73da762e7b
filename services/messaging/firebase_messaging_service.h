#pragma once
// The messaging service. While enabled as a component it registers the device's token and
// takes the SDK's token and message events (the token is never logged, only that it came); it
// polls the inbox every few seconds of real time. Setting Enable subscribes to the topic.

#include "core/registry/firebase_service.h"
#include "platform/sdk/messaging.h"

#include <string>

namespace Kivomar::HarborSDK {

class IFirebaseMessaging {
  public:
    virtual ~IFirebaseMessaging() = default;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual void OnMessageReceived(const engine::sdk::Message& e) = 0;
    virtual void OnTokenReceived(const std::string& token) = 0;
};

class FirebaseMessagingService : public FirebaseService, public IFirebaseMessaging {
  public:
    static constexpr float kInboxPollSeconds = 2.0f;  // real

    std::string topic = "TestTopic";

    bool Enable() const override { return m_enable; }
    void SetEnable(bool enable) override;
    bool EnabledBy(const FirebaseConfiguration& configuration) const override {
        return configuration.messaging;
    }
    void OnMessageReceived(const engine::sdk::Message& e) override;
    void OnTokenReceived(const std::string& token) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

  private:
    engine::Routine PollInbox();
    bool m_enable = false;
    int tokenSubscription_ = 0;
    int messageSubscription_ = 0;
};

}  // namespace Kivomar::HarborSDK
