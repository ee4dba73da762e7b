#pragma once
// Fetches a file into the data directory: DownloadFile starts the request and, once it has
// completed, writes the body under a temporary name and moves it onto `filename`, so the file
// is whole or absent. A request that fails, or that ends after the service is gone, writes
// nothing (a file already at `filename` stays as it was); the failure is one log line naming
// the URL.

#include "platform/engine/component.h"
#include "platform/engine/web_request.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Kivomar::Framework {

class DownloadService : public engine::Component {
  public:
    std::shared_ptr<engine::WebRequest> DownloadFile(const std::string& url,
                                                     const std::filesystem::path& filename);
};

}  // namespace Kivomar::Framework
