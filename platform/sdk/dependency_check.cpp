/*
 * Reports every check as available, but from a worker thread made at the first check, so `done`
 * has to cope with running beside its caller; the wait drains that worker's queue.
 */
#include "platform/sdk/dependency_check.h"

#include "platform/engine/worker.h"

#include <array>

namespace engine::sdk {

namespace {

Worker& CheckWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    // Indexed by the enum's value, so the order must follow DependencyStatus: UpdateRequired is 5
    // and takes the sixth name.
    static constexpr std::array<const char*, 8> kNames = {
        "Available",  "Disabled",       "Invalid",  "Missing",
        "Permission", "UpdateRequired", "Updating", "Other"};
    return kNames[static_cast<size_t>(status)];
}

void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    CheckWorker().Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void WaitForDependencyChecks() {
    CheckWorker().WaitUntilIdle();
}

}  // namespace engine::sdk
