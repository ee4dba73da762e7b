#pragma once
// The platform identifiers that service registrations target, and the one this program runs as.
//
// Tidemark is a desktop program, so it runs as the Windows-editor platform (7): of the
// per-platform services only the desktop ones apply. That id picks service variants only; the
// program is never "inside the editor" (editor-only log lines stay off, and the advertisement
// state does check that a video is available).
//
// Registered services and the variant that applies here, in declaration order:
//   UserData                                   created (plain object, Order 1: last)
//   IronsourceBanner, IronSourceInterstitial,  created; they drive the local ad-network stand-in
//   IronSourceRewardedVideo, IronSourceService
//   FirebaseAnalyticsService, GoogleServiceChecker,      created; they drive the local analytics,
//   FirebaseMessagingService, FirebaseRemoteConfigService remote-configuration and messaging
//                                              stand-ins (the last two are never started)
//   DoOnMainThread                             created first (Order -10000)
//   ConfigurationService                       created (plain object)
//   AppsflyerWindowsService                    created and started: the editor variant, which
//                                              logs "[Editor] LogEvent ..." instead of sending
//   AppsflyerAndroidService, AppsflyerIosService, AppsflyerMacService   not created
//   DownloadService, SkinManager               created (SkinManager is started)
//   EngagementAnalyticService                  created (plain object)
//   CStateMachine                              placed under the registry; started last

#include <cstdint>

namespace Kivomar::HarborSDK::Platform {

inline constexpr std::int32_t kEvery = -1;  // a registration's default: created everywhere
inline constexpr std::int32_t kMacOSEditor = 0;
inline constexpr std::int32_t kWindowsEditor = 7;
inline constexpr std::int32_t kIPhone = 8;
inline constexpr std::int32_t kAndroid = 11;

inline constexpr std::int32_t kRunning = kWindowsEditor;

}  // namespace Kivomar::HarborSDK::Platform
