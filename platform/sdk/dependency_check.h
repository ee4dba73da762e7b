#pragma once
// The SDK's check of its own dependencies, asynchronous like the real one. On this machine the
// stand-ins need nothing beyond the program, so the check completes as available, on a worker
// thread.

#include <functional>

namespace engine::sdk {

// The SDK's dependency status: 0 available, 1 disabled, 2 invalid, 3 missing, 4 permission,
// 5 update required, 6 updating, 7 other.
enum class DependencyStatus {
    Available = 0,
    Disabled = 1,
    Invalid = 2,
    Missing = 3,
    Permission = 4,
    UpdateRequired = 5,
    Updating = 6,
    Other = 7
};

const char* DependencyStatusName(DependencyStatus status);

// `done` runs on another thread.
void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
// Blocks until every check has completed (tests, shutdown).
void WaitForDependencyChecks();

}  // namespace engine::sdk
