#pragma once
// The service registry of the first scene. At its scene start it collects the components under
// it, creates the registered services (sorted by Order, stable), keeps them alive across scene
// changes and calls Startup() on those marked for it, in declaration order. Lookups return the
// first service that is of the asked class or interface; scene children come before created
// services. Main thread only.

#include "core/registry/platform_id.h"
#include "core/registry/service_registration.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kivomar::HarborSDK {

class Bootstrap : public engine::Component {
  public:
    // The registry, or null while none exists (before its scene, or after it was destroyed).
    static Bootstrap* Instance() { return instance_.get(); }

    template <class T>
    T* GetRequiredService() const;
    // Every service that is a T, in order.
    template <class T>
    std::vector<T*> GetRequiredServices() const;
    // Through Instance(); null without a registry.
    template <class T>
    static T* GetService();
    // A plain object made with its default constructor, appended to the services.
    template <class T>
    T& AddService();

    // Scene settings.
    std::vector<engine::Ref<engine::GameObject>> dontDestroyObjects;
    std::vector<ServiceRegistration> registeredServices;  // in declaration order
    std::int32_t runningPlatform = Platform::kRunning;

    void Awake() override;
    void Start() override;

  private:
    void CollectSceneServices();
    void CreateRegisteredServices();
    void Create(const ServiceRegistration& registration);
    void KeepAcrossScenes();
    void StartServices();

    std::vector<engine::Ref<engine::Object>> m_Services;
    std::vector<std::unique_ptr<engine::Object>> plainServices_;  // owners of the plain ones
    static inline engine::Ref<Bootstrap> instance_;
};

template <class T>
T* Bootstrap::GetRequiredService() const {
    for (const engine::Ref<engine::Object>& service : m_Services) {
        if (T* found = dynamic_cast<T*>(service.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Bootstrap::GetRequiredServices() const {
    std::vector<T*> found;
    for (const engine::Ref<engine::Object>& service : m_Services) {
        if (T* one = dynamic_cast<T*>(service.get())) found.push_back(one);
    }
    return found;
}

template <class T>
T* Bootstrap::GetService() {
    Bootstrap* registry = Instance();
    return registry != nullptr ? registry->GetRequiredService<T>() : nullptr;
}

template <class T>
T& Bootstrap::AddService() {
    auto service = std::make_unique<T>();
    T& added = *service;
    m_Services.emplace_back(added);
    plainServices_.push_back(std::move(service));
    return added;
}

}  // namespace Kivomar::HarborSDK
