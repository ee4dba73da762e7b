#pragma once
// For tests: opens the global Preferences fresh in a new temporary directory, and on destruction
// closes them and removes the directory, so every test starts from an empty store.

#include <filesystem>

#include "tests/common/temporary_directory.h"

namespace engine {

class ScopedTestPreferences {
  public:
    // Throws std::runtime_error when the store cannot be opened.
    ScopedTestPreferences();
    ~ScopedTestPreferences();
    ScopedTestPreferences(const ScopedTestPreferences&) = delete;
    ScopedTestPreferences& operator=(const ScopedTestPreferences&) = delete;

    // Closes and opens the store again, as a restart of the game would.
    void Reopen();
    const std::filesystem::path& Directory() const { return directory_.Path(); }

  private:
    TemporaryDirectory directory_;
};

}  // namespace engine
