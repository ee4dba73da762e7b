/*
 * Reads the system clock as fractional seconds; clock adjustments can make it step backwards.
 */
#include "platform/sdk/sdk_clock.h"

#include <chrono>

namespace engine::sdk {

double WallSeconds() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(ms) / 1000.0;
}

}  // namespace engine::sdk
