#pragma once
// Data assets by type and name. Scenes and asset loaders fill the registry; a loader is asked
// for a name the registry does not hold yet, and what it returns is kept until UnloadUnused
// finds nothing else holding it (what a scene added stays).

#include "platform/engine/log.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Resources {
  public:
    template <class T>
    void Add(const std::string& name, std::shared_ptr<T> asset) {
        const Key key{std::type_index(typeid(T)), name};
        assets_[key] = std::move(asset);
        loaded_.erase(key);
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
                loaded_.insert(key);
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

    // Forgets the loaded assets that only the registry holds; a later Load loads them again.
    // How many went.
    size_t UnloadUnused() {
        size_t released = 0;
        for (auto key = loaded_.begin(); key != loaded_.end();) {
            auto found = assets_.find(*key);
            if (found != assets_.end() && found->second.use_count() > 1) {
                ++key;
                continue;
            }
            if (found != assets_.end()) assets_.erase(found);
            key = loaded_.erase(key);
            ++released;
        }
        return released;
    }

  private:
    using Key = std::pair<std::type_index, std::string>;
    std::map<Key, std::shared_ptr<void>> assets_;
    std::set<Key> loaded_;  // the keys a loader filled
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders_;
};

}  // namespace engine
