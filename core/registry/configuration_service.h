#pragma once
// Loads a service's configuration asset, named by the service class, from the resource store.
// A service class names its asset with a static member:
//   static inline const ServiceConfigurationAttribute serviceConfiguration{"ironsource"};

#include "platform/engine/log.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kivomar::HarborSDK {

struct ServiceConfigurationAttribute {
    std::string_view Name;
};

class ConfigurationService : public engine::Object {
  public:
    // The configuration C of service class T; null (and one error line when the asset is
    // missing) when T names none or the store holds no C of that name.
    template <class T, class C>
    std::shared_ptr<C> GetConfiguration(engine::Resources& resources) const {
        if constexpr (requires { T::serviceConfiguration.Name; }) {
            const std::string name(T::serviceConfiguration.Name);
            std::shared_ptr<C> configuration = resources.Load<C>(name);
            if (!configuration) engine::LogError("Could not found " + name + " asset");
            return configuration;
        } else {
            return nullptr;
        }
    }
};

}  // namespace Kivomar::HarborSDK
