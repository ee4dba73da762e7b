/*
 * Forwards a component's calls to its game object and, through it, to the engine and the
 * scheduler. The component itself keeps little more than its state flags and its message handlers.
 * The forwarding calls go through gameObject_, which starts null, so they work only once the
 * component is attached to an object.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <algorithm>

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}
const Time& Component::time() const {
    return engine().time();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The engine reads enabled_ to choose between waking and sleeping, so the flag is stored
    // before this call.
    engine().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // destroyed_ is tested as well because the engine sets it before OnDisable and OnDestroy run,
    // and a routine started there would belong to a component about to go.
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        LogWarning("StartCoroutine on \"" + name() +
                   "\", which is inactive: the routine does not run");
        return {};
    }
    return engine().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    engine().scheduler().Stop(handle);
}
void Component::StopAllCoroutines() {
    engine().scheduler().StopAll(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    engine().scheduler().Invoke(*this, std::move(name), delay, 0, std::move(call));
}
void Component::InvokeRepeating(std::string name, float delay, float rate,
                                std::function<void()> call) {
    engine().scheduler().Invoke(*this, std::move(name), delay, rate, std::move(call));
}
void Component::CancelInvoke() {
    engine().scheduler().CancelInvoke(*this);
}
void Component::CancelInvoke(std::string_view name) {
    engine().scheduler().CancelInvoke(*this, name);
}
bool Component::IsInvoking(std::string_view name) const {
    return engine().scheduler().IsInvoking(*this, name);
}

void Component::ReceiveMessage(std::string name, std::function<void(const std::any&)> handler) {
    // Names are not checked for duplicates, so one name may have several handlers.
    messages_.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandlesMessage(std::string_view name) const {
    return std::any_of(messages_.begin(), messages_.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

}  // namespace engine
