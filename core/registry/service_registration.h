#pragma once
// How a service class is registered with the registry: its options and how to make it. The
// table of registrations is built where every service class is visible (the bootstrap scene);
// the registry only runs it.

#include "core/registry/platform_id.h"
#include "platform/di/type_name.h"
#include "platform/engine/game_object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Kivomar::HarborSDK {

struct InjectServiceAttribute {
    std::int32_t Order = 0;       // creation order: lower first, ties keep declaration order
    bool IsMonobehavior = false;  // informational: the class itself decides its kind
    std::int32_t TargetPlatform = Platform::kEvery;  // otherwise created on this platform alone
    bool SingleOnTop = false;                        // carried, not read
    bool Enable = true;                              // false: never created
};

struct ServiceRegistration {
    std::string name;  // the class's short name; a component service's object is named so
    InjectServiceAttribute options;
    bool startup = false;  // the class is marked for a Startup() call
    // Exactly one of these is set for a created service; neither for one the scene places
    // under the registry, which is only started.
    std::function<std::unique_ptr<engine::Object>()> makePlain;
    std::function<engine::Component&(engine::GameObject&)> addComponent;
    // Whether a service object is of the class (or a subclass).
    std::function<bool(engine::Object&)> isInstance;
};

// "Kivomar::HarborSDK::DoOnMainThread" -> "DoOnMainThread".
template <class T>
std::string ShortTypeName() {
    const std::string full = engine::di::TypeName<T>();
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

template <class T>
ServiceRegistration SceneService(bool startup) {
    ServiceRegistration registration;
    registration.name = ShortTypeName<T>();
    registration.startup = startup;
    registration.isInstance = [](engine::Object& o) { return dynamic_cast<T*>(&o) != nullptr; };
    return registration;
}

// A component class lives on an object of its own; any other class is a plain object, which
// derives from engine::Object so that one list holds both kinds.
template <class T>
ServiceRegistration RegisterService(InjectServiceAttribute options = {}, bool startup = false) {
    static_assert(std::is_base_of_v<engine::Object, T>,
                  "a plain-object service derives from engine::Object");
    ServiceRegistration registration = SceneService<T>(startup);
    registration.options = options;
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        registration.addComponent = [](engine::GameObject& o) -> engine::Component& {
            return o.AddComponent<T>();
        };
    } else {
        registration.makePlain = [] { return std::make_unique<T>(); };
    }
    return registration;
}

}  // namespace Kivomar::HarborSDK
