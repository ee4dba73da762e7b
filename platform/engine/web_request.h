#pragma once
// Reads a packaged file by path or file:// URL without blocking the frame: the bytes are read
// on the engine's worker thread and the request completes on the main thread. Other schemes
// fail with an error naming the URL.

#include "platform/engine/async_operation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class WebRequest : public AsyncOperation {
  public:
    static std::shared_ptr<WebRequest> Get(Engine& engine, std::string url);

    const std::string& url() const { return url_; }
    bool succeeded() const { return isDone() && error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::string text() const { return {bytes_.begin(), bytes_.end()}; }

    explicit WebRequest(std::string url) : url_(std::move(url)) {}

  private:
    std::string url_;
    std::string error_;
    std::vector<uint8_t> bytes_;
};

// "file:///a/b%20c.bin" -> "/a/b c.bin"; a plain path is returned as it is. Empty on other schemes.
std::string PathFromUrl(const std::string& url);

}  // namespace engine
