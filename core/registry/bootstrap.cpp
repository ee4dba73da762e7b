/*
 * Fills the service registry and starts its services. Start runs four steps whose order matters:
 * scene components are collected first so that lookups find them first, registered services are
 * created next, the objects are kept across scenes, and Startup runs last. m_Services only refers
 * to the services; plain ones are owned by plainServices_, component ones live on their game
 * objects.
 */
#include "core/registry/bootstrap.h"

#include "core/registry/startup.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <algorithm>

namespace Kivomar::HarborSDK {

void Bootstrap::Awake() {
    // Set ahead of Start, so Instance() already answers while the service list is still being
    // filled.
    instance_ = this;
}

void Bootstrap::Start() {
    CollectSceneServices();
    CreateRegisteredServices();
    KeepAcrossScenes();
    StartServices();
}

void Bootstrap::CollectSceneServices() {
    for (engine::Component* component : gameObject().GetComponentsInChildren<engine::Component>())
        m_Services.emplace_back(component);
}

void Bootstrap::CreateRegisteredServices() {
    std::vector<const ServiceRegistration*> ordered;
    for (const ServiceRegistration& registration : registeredServices)
        ordered.push_back(&registration);
    // Pointers are sorted, not the registrations, because StartServices needs the declaration
    // order intact. Orders 5, 0, 5 create the second, the first, then the third.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->options.Order < b->options.Order;
    });
    for (const ServiceRegistration* registration : ordered) {
        const InjectServiceAttribute& options = registration->options;
        if (!options.Enable) continue;
        if (options.TargetPlatform != Platform::kEvery && options.TargetPlatform != runningPlatform)
            continue;
        Create(*registration);
    }
}

void Bootstrap::Create(const ServiceRegistration& registration) {
    // A plain factory wins when both are set; with neither, nothing is registered.
    if (registration.makePlain) {
        plainServices_.push_back(registration.makePlain());
        m_Services.emplace_back(plainServices_.back().get());
    } else if (registration.addComponent) {
        engine::GameObject& holder = engine().CreateGameObject(registration.name);
        engine::Log("Inject " + registration.name);
        engine::Component& service = registration.addComponent(holder);
        engine().DontDestroyOnLoad(holder);
        m_Services.emplace_back(service);
    }
}

void Bootstrap::KeepAcrossScenes() {
    for (const engine::Ref<engine::GameObject>& object : dontDestroyObjects) {
        if (object) engine().DontDestroyOnLoad(*object);
    }
    engine().DontDestroyOnLoad(gameObject());
}

void Bootstrap::StartServices() {
    // All services exist by now, so a Startup can look up one that is declared after it.
    for (const ServiceRegistration& registration : registeredServices) {
        if (!registration.startup) continue;
        auto found = std::find_if(m_Services.begin(), m_Services.end(), [&](const auto& service) {
            // A reference whose object is gone is skipped. The first match is taken, so a matching
            // scene component is started rather than the created service.
            return service && registration.isInstance(*service.get());
        });
        if (found == m_Services.end()) continue;  // not made on this platform
        if (auto* startup = dynamic_cast<IStartup*>(found->get())) startup->Startup();
    }
}

}  // namespace Kivomar::HarborSDK
