#pragma once
// The SDK stand-ins that keep files in the data directory, opened and closed together.

#include <filesystem>

namespace engine::sdk {

// Analytics, attribution and messaging from now on use `dataDirectory`.
void OpenServices(const std::filesystem::path& dataDirectory);
// Writes what is queued, waits for running fetches and checks, and closes them.
void CloseServices();

}  // namespace engine::sdk
