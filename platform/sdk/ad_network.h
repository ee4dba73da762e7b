#pragma once
// The ad-mediation SDK stand-in, with rewarded-video, interstitial and banner units. Its outcome
// decides what a rewarded show ends in:
//   watch        a full-screen overlay scene the game draws (SetOverlayScene) counts down; at
//                its end the video pays (ended, rewarded, closed); CloseShow() ends it early
//                without a reward (closed). The default: a real player watches.
//   reward       no overlay; some real time later: opened, started, ended, rewarded, closed.
//   close        opened, then closed without a reward.
//   fail         the show fails (show failed, with an error).
//   unavailable  no video ever becomes available.
// Units load for a short real time after Init and after each show, and report availability as
// they do. Events are raised on the main thread from the SDK's agent object, whose routines run
// on real time (the game is often frozen when it shows an ad). Class-wide; main thread only.

#include "platform/engine/event.h"
#include "platform/engine/ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::sdk {

enum class AdOutcome { watch, reward, close, unavailable, fail };
// "watch", "reward", "close", "unavailable" or "fail"; anything else is nothing.
std::optional<AdOutcome> ParseAdOutcome(std::string_view text);

enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };

struct AdError {
    int code = 0;
    std::string description;
};

struct AdPlacementInfo {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct RewardedVideoEvents {
    Event<> opened;
    Event<> closed;
    Event<bool> availabilityChanged;
    Event<> started;
    Event<> ended;
    Event<const AdPlacementInfo&> rewarded;
    Event<const AdError&> showFailed;
    Event<const AdPlacementInfo&> clicked;
};

struct InterstitialEvents {
    Event<> ready;
    Event<const AdError&> loadFailed;
    Event<> showSucceeded;
    Event<const AdError&> showFailed;
    Event<> clicked;
    Event<> opened;
    Event<> closed;
};

struct BannerEvents {
    Event<> loaded;
    Event<const AdError&> loadFailed;
    Event<> clicked;
    Event<> screenPresented;
    Event<> screenDismissed;
    Event<> leftApplication;
};

class AdNetwork {
  public:
    AdNetwork() = delete;
    static constexpr float kLoadSeconds = 0.25f;     // real seconds a unit takes to load
    static constexpr float kScriptedSeconds = 0.5f;  // real seconds before a scripted outcome
    static constexpr float kVideoSeconds = 5.0f;     // the overlay's countdown
    static constexpr int kNoFillCode = 509;          // nothing to show
    static constexpr int kShowFailedCode = 520;
    static inline const AdPlacementInfo kDefaultPlacement{"DefaultRewardedVideo", "Virtual Item",
                                                          1};

    static void SetOutcome(AdOutcome outcome);
    static AdOutcome Outcome();
    // The scene shown over the game while a watched video plays (loaded additive).
    static void SetOverlayScene(std::string sceneName);

    static void SetConsent(bool granted);
    static void SetAdaptersDebug(bool enabled);
    // Makes the SDK's agent object in `engine` (kept across scenes) and starts loading.
    static void Init(Engine& engine, std::string_view appKey, const std::vector<AdUnit>& units);
    static bool IsInitialized();
    static void ValidateIntegration();
    static void OnApplicationPause(bool paused);
    static void ShouldTrackNetworkState(bool track);

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();
    static void ShowRewardedVideo(const std::string& placementName);
    static std::optional<AdPlacementInfo> GetPlacementInfo(const std::string& placementName);
    // A rewarded show under way (from the request to its last event).
    static bool IsShowing();
    // A rewarded video being loaded (after Init, after each show, after an outcome change).
    static bool IsLoading();
    // The overlay's countdown: seconds until the video pays; 0 when none plays.
    static float SecondsLeft();
    // The overlay's close control: ends the watched video early, without a reward.
    static void CloseShow();

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial(const std::string& placementName = {});

    // Position 1 top, 2 bottom.
    static void LoadBanner(int position);
    static void DisplayBanner();
    static void HideBanner();
    static bool IsBannerShown();
    static int BannerPosition();

    static RewardedVideoEvents& RewardedVideo();
    static InterstitialEvents& Interstitial();
    static BannerEvents& Banner();

    // Tests: not initialised, outcome watch, no handlers.
    static void ResetStaticState();
};

}  // namespace engine::sdk
