#pragma once
// Service configuration assets as files: the resource store's loader of configuration class C
// reads FOLDER/NAME.json through `parse`. A missing or malformed file costs one warning naming
// it and loads nothing, so the service that asked stays off.

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/result.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Kivomar::HarborSDK {

template <class C>
void AddConfigurationFiles(engine::Resources& resources, std::filesystem::path folder,
                           engine::Result<C> (*parse)(const std::string& json)) {
    resources.AddLoader<C>([folder = std::move(folder), parse](const std::string& name) {
        const std::filesystem::path file = folder / (name + ".json");
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        if (!in || !(text << in.rdbuf())) {
            engine::LogWarning(file.string() + ": missing; its service stays off");
            return std::shared_ptr<C>();
        }
        engine::Result<C> parsed = parse(text.str());
        if (!parsed) {
            engine::LogWarning(file.string() + ": " + parsed.error() + "; its service stays off");
            return std::shared_ptr<C>();
        }
        return std::make_shared<C>(std::move(parsed).value());
    });
}

}  // namespace Kivomar::HarborSDK
