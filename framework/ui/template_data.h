#pragma once
// The interface templates: a named set of screen views, each under its screen's tag, and the
// loader that finds a set by name.

#include "platform/engine/engine.h"
#include "platform/engine/resources.h"

#include <memory>
#include <string>
#include <vector>

namespace Kivomar::Framework {

struct ScreenData {
    std::string Tag;  // the screen's name, matched in any letter case
    engine::Prefab view;
};

struct TemplateData {
    std::string Name;
    std::vector<std::shared_ptr<ScreenData>> Data;
};

class ISkinDataLoader {
  public:
    virtual ~ISkinDataLoader() = default;
    // Null when there is no template of that name.
    virtual std::shared_ptr<TemplateData> Load(const std::string& name) = 0;
};

// The templates registered with the engine's resources by name.
class ResourceLoader : public ISkinDataLoader {
  public:
    explicit ResourceLoader(engine::Resources& resources) : resources_(resources) {}
    std::shared_ptr<TemplateData> Load(const std::string& name) override {
        return resources_.Load<TemplateData>(name);
    }

  private:
    engine::Resources& resources_;
};

}  // namespace Kivomar::Framework
