/*
 * Drops or forwards each log line according to one atomic flag, choosing the engine call by the
 * line's type.
 */
#include "core/registry/development.h"

#include "platform/engine/log.h"

namespace Kivomar::HarborSDK {

namespace {
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif
}  // namespace

void Development::SetActiveLog(bool isActive) {
    isActiveLog = isActive || kDebugBuild;
}

void Development::Log(std::string_view s, LogType type) {
    if (!isActiveLog) return;
    switch (type) {
        case LogType::Assert:
            return;
        case LogType::Warning:
            engine::LogWarning(s);
            return;
        case LogType::Log:
            engine::Log(s);
            return;
        case LogType::Error:
        case LogType::Exception:
            // Errors and exceptions leave the switch to share the call below, as would a value
            // outside the enumerators.
            break;
    }
    engine::LogError(s);
}

}  // namespace Kivomar::HarborSDK
