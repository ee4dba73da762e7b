#pragma once
// Data assets by type and name. Scenes and asset loaders fill the registry; a loader is asked
// for a name the registry does not hold yet, and what it returns is kept.

#include "platform/engine/log.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Resources {
  public:
    template <class T>
    void Add(const std::string& name, std::shared_ptr<T> asset) {
        assets_[{std::type_index(typeid(T)), name}] = std::move(asset);
    }

    template <class T>
    void AddLoader(std::function<std::shared_ptr<T>(const std::string& name)> loader) {
        loaders_[std::type_index(typeid(T))] = [loader](const std::string& name) {
            return std::static_pointer_cast<void>(loader(name));
        };
    }

    // Null, with a warning naming the asset, when neither the registry nor a loader has it.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        const Key key{std::type_index(typeid(T)), name};
        if (auto found = assets_.find(key); found != assets_.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        if (auto loader = loaders_.find(key.first); loader != loaders_.end()) {
            if (auto loaded = loader->second(name)) {
                assets_[key] = loaded;
                return std::static_pointer_cast<T>(loaded);
            }
        }
        LogWarning("no asset named \"" + name + "\"");
        return nullptr;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll() const {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& [key, asset] : assets_) {
            if (key.first == std::type_index(typeid(T)))
                all.push_back(std::static_pointer_cast<T>(asset));
        }
        return all;
    }

  private:
    using Key = std::pair<std::type_index, std::string>;
    std::map<Key, std::shared_ptr<void>> assets_;
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders_;
};

}  // namespace engine
