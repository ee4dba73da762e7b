#pragma once
// A fresh directory under the system's temporary directory, removed with everything in it.
// For tests and test helpers.

#include <filesystem>

namespace engine {

class TemporaryDirectory {
  public:
    // Throws std::runtime_error when the directory cannot be made.
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine
