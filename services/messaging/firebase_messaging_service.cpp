/*
 * Connects the messaging SDK's events to log output and keeps its inbox polled. OnEnable
 * subscribes both handlers before it starts the polling routine, and OnDisable removes them by the
 * ids stored then. SetEnable is separate from this: it sets the flag and, when true, subscribes to
 * the topic.
 */
#include "services/messaging/firebase_messaging_service.h"

#include "platform/engine/log.h"
#include "platform/engine/routine.h"

namespace Kivomar::HarborSDK {

using engine::sdk::Messaging;

void FirebaseMessagingService::OnEnable() {
    Messaging::SetTokenRegistrationOnInitEnabled(true);
    // The id is kept because OnDisable needs it to remove this handler, which captures this
    // object.
    tokenSubscription_ = Messaging::TokenReceived().Subscribe(
        *this, [this](const std::string& token) { OnTokenReceived(token); });
    messageSubscription_ = Messaging::MessageReceived().Subscribe(
        *this, [this](const engine::sdk::Message& message) { OnMessageReceived(message); });
    StartCoroutine(PollInbox());
}

void FirebaseMessagingService::OnDisable() {
    Messaging::TokenReceived().Unsubscribe(tokenSubscription_);
    Messaging::MessageReceived().Unsubscribe(messageSubscription_);
}

engine::Routine FirebaseMessagingService::PollInbox() {
    // Polls before the first wait. The loop has no exit of its own, so stopping it is left to the
    // engine.
    while (true) {
        Messaging::Poll();
        co_await engine::WaitForSecondsRealtime{kInboxPollSeconds};
    }
}

void FirebaseMessagingService::SetEnable(bool enable) {
    m_enable = enable;
    if (!enable) return;
    // Uses the topic's value at this moment; changing it later does not move the subscription.
    Messaging::Subscribe(topic);
    engine::Log("Messaging initialised; subscribed to " + topic);
}

void FirebaseMessagingService::OnTokenReceived(const std::string&) {
    engine::Log("Received Registration Token");
}

void FirebaseMessagingService::OnMessageReceived(const engine::sdk::Message& e) {
    if (e.notification) {
        engine::Log("title: " + e.notification->title);
        engine::Log("body: " + e.notification->body);
    }
    if (!e.from.empty()) engine::Log("from: " + e.from);
    if (e.link) engine::Log("link: " + *e.link);
    // Avoids a bare "data:" heading when the message carries no entries.
    if (e.data.empty()) return;
    engine::Log("data:");
    for (const auto& [key, value] : e.data) {
        std::string line = "  ";
        line += key;
        line += ": ";
        line += value;
        engine::Log(line);
    }
}

}  // namespace Kivomar::HarborSDK
