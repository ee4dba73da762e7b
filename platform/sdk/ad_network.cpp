/*
 * Simulates an ad network inside the game: loads and shows are timed waits, and a chosen AdOutcome
 * decides how they end. All state sits in one static AdNetworkState, which the AdNetwork functions
 * read and change, while the AdNetworkAgent component runs the coroutines. Init creates that
 * agent, so it must come first; until then loads start nothing and shows report a failure. A
 * rewarded video goes round in a circle of load, availability, show and close, with the end of
 * each show starting the next load. Callers follow along through the event objects.
 */
#include "platform/sdk/ad_network.h"

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"

namespace engine::sdk {

namespace {

// The SDK's object in the game: its routines time the loads and the shows.
class AdNetworkAgent : public Component {
  public:
    void Load(bool rewarded);
    void Play(AdPlacementInfo placement, AdOutcome outcome);
    void EndWatched(bool paid);
    void LoadInterstitialUnit();
    void ShowInterstitialUnit();
    void LoadBannerUnit();

  private:
    Routine LoadRewarded();
    // Placements are passed by value because a coroutine outlives the call that starts it; a
    // reference could dangle after the first wait.
    Routine Scripted(AdPlacementInfo placement, AdOutcome outcome);
    Routine Watched(AdPlacementInfo placement);
    Routine InterstitialLoad();
    Routine InterstitialShow();
    Routine BannerLoad();
};

// Outlives a single game: Init clears the load and show flags but keeps the outcome, the overlay
// scene, the banner position and the event handlers.
struct AdNetworkState {
    AdOutcome outcome = AdOutcome::watch;
    std::string overlayScene;
    Ref<AdNetworkAgent> agent;
    bool rewardedAvailable = false;
    bool showing = false;
    // A count and not a flag, since SetOutcome can start a load while another is still waiting.
    int loading = 0;        // rewarded videos being loaded
    double showEndsAt = 0;  // unscaled seconds
    // Set only while a video with the watch outcome plays; EndWatched takes an empty value to mean
    // there is nothing to end.
    std::optional<AdPlacementInfo> watched;
    bool interstitialReady = false;
    bool bannerShown = false;
    bool bannerWanted =
        false;  // loaded and not hidden since: a load that ends after a hide shows nothing
    int bannerPosition = 2;
    RewardedVideoEvents rewarded;
    InterstitialEvents interstitial;
    BannerEvents banner;
};

AdNetworkState& State() {
    static AdNetworkState state;
    return state;
}

// Fires only on a real change, unlike the end of LoadRewarded.
void SetAvailability(bool available) {
    if (State().rewardedAvailable == available) return;
    State().rewardedAvailable = available;
    State().rewarded.availabilityChanged.Invoke(available);
}

void AdNetworkAgent::Load(bool) {
    StartCoroutine(LoadRewarded());
}

// The outcome is read after the wait, so a SetOutcome made meanwhile still counts. Fail leaves the
// video available, because that failure belongs to the show.
Routine AdNetworkAgent::LoadRewarded() {
    ++State().loading;
    co_await WaitForSecondsRealtime{AdNetwork::kLoadSeconds};
    --State().loading;
    // Reported after every load, changed or not: a game started anew hears it at its start.
    State().rewardedAvailable = State().outcome != AdOutcome::unavailable;
    State().rewarded.availabilityChanged.Invoke(State().rewardedAvailable);
}

void AdNetworkAgent::Play(AdPlacementInfo placement, AdOutcome outcome) {
    // Set before the availability event, so a handler that asks IsShowing already gets true.
    State().showing = true;
    SetAvailability(false);  // the next video loads once this one is over
    // The outcome was copied when the show began; changing it now affects the next show, not this
    // one.
    if (outcome == AdOutcome::watch) {
        StartCoroutine(Watched(std::move(placement)));
    } else {
        StartCoroutine(Scripted(std::move(placement), outcome));
    }
}

Routine AdNetworkAgent::Scripted(AdPlacementInfo placement, AdOutcome outcome) {
    co_await WaitForSecondsRealtime{AdNetwork::kScriptedSeconds};
    RewardedVideoEvents& events = State().rewarded;
    // Cleared before the events, but no new video can be shown from their handlers: availability
    // stays false until the load below ends.
    State().showing = false;
    if (outcome == AdOutcome::fail) {
        events.showFailed.Invoke(
            {AdNetwork::kShowFailedCode, "Show Fail - the stand-in was told to fail"});
    } else {
        events.opened.Invoke();
        events.started.Invoke();
        // With the close outcome, opened and started are followed directly by closed, and no
        // reward is given.
        if (outcome == AdOutcome::reward) {
            events.ended.Invoke();
            events.rewarded.Invoke(placement);
        }
        events.closed.Invoke();
    }
    StartCoroutine(LoadRewarded());
}

Routine AdNetworkAgent::Watched(AdPlacementInfo placement) {
    AdNetworkState& state = State();
    state.watched = placement;
    // Unscaled time, so the video runs on while the game's time scale is 0.
    state.showEndsAt = time().unscaledTime + AdNetwork::kVideoSeconds;
    if (!state.overlayScene.empty())
        engine().scenes().LoadSceneAsync(state.overlayScene, LoadSceneMode::Additive);
    state.rewarded.opened.Invoke();
    state.rewarded.started.Invoke();
    // Wakes when the time is up or when CloseShow has emptied watched.
    co_await WaitUntil{[] { return !State().watched || AdNetwork::SecondsLeft() <= 0; }};
    // Still set means the time ran out, which earns the reward. After an early close EndWatched
    // has already run, and the viewer is not paid.
    if (State().watched) EndWatched(true);
}

void AdNetworkAgent::EndWatched(bool paid) {
    AdNetworkState& state = State();
    // Makes a repeated call, or a CloseShow with no watched video, do nothing.
    if (!state.watched) return;
    // Copied because the reset below destroys the original, which the rewarded event still needs.
    const AdPlacementInfo placement = *state.watched;
    state.watched.reset();
    state.showing = false;
    if (!state.overlayScene.empty() && engine().scenes().GetSceneByName(state.overlayScene))
        engine().scenes().UnloadSceneAsync(state.overlayScene);
    if (paid) {
        state.rewarded.ended.Invoke();
        state.rewarded.rewarded.Invoke(placement);
    }
    state.rewarded.closed.Invoke();
    StartCoroutine(LoadRewarded());
}

void AdNetworkAgent::LoadInterstitialUnit() {
    StartCoroutine(InterstitialLoad());
}

Routine AdNetworkAgent::InterstitialLoad() {
    co_await WaitForSecondsRealtime{AdNetwork::kLoadSeconds};
    // Here fail strikes at load time, whereas a rewarded video loads and then fails to show.
    if (State().outcome == AdOutcome::unavailable || State().outcome == AdOutcome::fail) {
        State().interstitial.loadFailed.Invoke({AdNetwork::kNoFillCode, "No ads to show"});
        co_return;
    }
    State().interstitialReady = true;
    State().interstitial.ready.Invoke();
}

void AdNetworkAgent::ShowInterstitialUnit() {
    // One load allows one show: a second ShowInterstitial reports a failure until another load has
    // finished.
    State().interstitialReady = false;
    StartCoroutine(InterstitialShow());
}

// Leaves State().showing alone, so IsShowing speaks of rewarded videos only.
Routine AdNetworkAgent::InterstitialShow() {
    InterstitialEvents& events = State().interstitial;
    events.opened.Invoke();
    events.showSucceeded.Invoke();
    co_await WaitForSecondsRealtime{AdNetwork::kScriptedSeconds};
    events.closed.Invoke();
}

void AdNetworkAgent::LoadBannerUnit() {
    StartCoroutine(BannerLoad());
}

Routine AdNetworkAgent::BannerLoad() {
    co_await WaitForSecondsRealtime{AdNetwork::kLoadSeconds};
    if (State().outcome == AdOutcome::unavailable) {
        State().banner.loadFailed.Invoke({AdNetwork::kNoFillCode, "No ads to show"});
        co_return;
    }
    // Hidden during the wait: the load ends silently, with neither loaded nor loadFailed.
    if (!State().bannerWanted) co_return;
    State().bannerShown = true;
    State().banner.loaded.Invoke();
}

AdNetworkAgent* Agent() {
    return State().agent.get();
}

}  // namespace

// Matches exactly and minds case: "Watch" gives nullopt, as does any other unknown word.
std::optional<AdOutcome> ParseAdOutcome(std::string_view text) {
    if (text == "watch") return AdOutcome::watch;
    if (text == "reward") return AdOutcome::reward;
    if (text == "close") return AdOutcome::close;
    if (text == "unavailable") return AdOutcome::unavailable;
    if (text == "fail") return AdOutcome::fail;
    return std::nullopt;
}

void AdNetwork::SetOutcome(AdOutcome outcome) {
    State().outcome = outcome;
    // The loaded video is of the old kind: load one of the new.
    if (Agent() != nullptr && !State().showing) Agent()->Load(true);
}

AdOutcome AdNetwork::Outcome() {
    return State().outcome;
}

void AdNetwork::SetOverlayScene(std::string sceneName) {
    State().overlayScene = std::move(sceneName);
}

void AdNetwork::SetConsent(bool granted) {
    Log(std::string("AdNetwork: consent ") + (granted ? "granted" : "refused"));
}

void AdNetwork::SetAdaptersDebug(bool enabled) {
    Log(std::string("AdNetwork: adapter debugging ") + (enabled ? "on" : "off"));
}

void AdNetwork::Init(Engine& engine, std::string_view appKey, const std::vector<AdUnit>& units) {
    // While an agent exists a repeated call is ignored, its units included.
    if (Agent() != nullptr) return;
    // A new game in this process (tests, soaks): nothing of the last one's units is loaded.
    AdNetworkState& state = State();
    state.rewardedAvailable = false;
    state.showing = false;
    state.loading = 0;
    state.watched.reset();
    state.interstitialReady = false;
    state.bannerShown = false;
    state.bannerWanted = false;
    GameObject& object = engine.CreateGameObject("AdNetworkAgent");
    // Keeps the agent through scene changes, so running waits are not cut off.
    engine.DontDestroyOnLoad(object);
    State().agent = object.AddComponent<AdNetworkAgent>();
    Log("AdNetwork: initialised with " + std::to_string(units.size()) + " ad units" +
        (appKey.empty() ? " and no app key" : ""));
    // Only rewarded videos load on their own; interstitials and banners wait for LoadInterstitial
    // and LoadBanner.
    for (AdUnit unit : units) {
        if (unit == AdUnit::RewardedVideo) Agent()->Load(true);
    }
}

bool AdNetwork::IsInitialized() {
    return Agent() != nullptr;
}

void AdNetwork::ValidateIntegration() {
    Log(std::string("AdNetwork: integration ") + (IsInitialized() ? "valid" : "not initialised"));
}

void AdNetwork::OnApplicationPause(bool paused) {
    Log(std::string("AdNetwork: application ") + (paused ? "paused" : "resumed"));
}

void AdNetwork::ShouldTrackNetworkState(bool) {}

// False from the start of a show until the load after it has finished.
bool AdNetwork::IsRewardedVideoAvailable() {
    return State().rewardedAvailable && !State().showing;
}

void AdNetwork::ShowRewardedVideo() {
    ShowRewardedVideo(kDefaultPlacement.placementName);
}

void AdNetwork::ShowRewardedVideo(const std::string& placementName) {
    AdNetworkAgent* agent = Agent();
    // The failure event fires before this call returns, so handlers must be attached beforehand.
    if (agent == nullptr || !IsRewardedVideoAvailable()) {
        State().rewarded.showFailed.Invoke({kNoFillCode, "No ads to show"});
        return;
    }
    // An unknown placement still plays, under the given name with an amount of 0.
    AdPlacementInfo placement =
        GetPlacementInfo(placementName).value_or(AdPlacementInfo{placementName, "", 0});
    agent->Play(std::move(placement), State().outcome);
}

std::optional<AdPlacementInfo> AdNetwork::GetPlacementInfo(const std::string& placementName) {
    if (placementName != kDefaultPlacement.placementName) return std::nullopt;
    return kDefaultPlacement;
}

bool AdNetwork::IsShowing() {
    return State().showing;
}

bool AdNetwork::IsLoading() {
    return State().loading > 0;
}

float AdNetwork::SecondsLeft() {
    AdNetworkAgent* agent = Agent();
    if (agent == nullptr || !State().watched) return 0;
    const double left = State().showEndsAt - agent->time().unscaledTime;
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

// Ends a watched video early without a reward; a scripted show runs on to its own end.
void AdNetwork::CloseShow() {
    if (AdNetworkAgent* agent = Agent()) agent->EndWatched(false);
}

void AdNetwork::LoadInterstitial() {
    if (AdNetworkAgent* agent = Agent()) agent->LoadInterstitialUnit();
}

bool AdNetwork::IsInterstitialReady() {
    return State().interstitialReady;
}

void AdNetwork::ShowInterstitial(const std::string&) {
    if (!IsInterstitialReady() || Agent() == nullptr) {
        State().interstitial.showFailed.Invoke({kNoFillCode, "No ads to show"});
        return;
    }
    Agent()->ShowInterstitialUnit();
}

// Call after Init, which clears bannerWanted; without an agent the position is stored but no load
// starts.
void AdNetwork::LoadBanner(int position) {
    State().bannerPosition = position;
    State().bannerWanted = true;
    if (AdNetworkAgent* agent = Agent()) agent->LoadBannerUnit();
}

void AdNetwork::DisplayBanner() {
    State().bannerShown = true;
}

void AdNetwork::HideBanner() {
    State().bannerShown = false;
    State().bannerWanted = false;
}

bool AdNetwork::IsBannerShown() {
    return State().bannerShown;
}

int AdNetwork::BannerPosition() {
    return State().bannerPosition;
}

RewardedVideoEvents& AdNetwork::RewardedVideo() {
    return State().rewarded;
}

InterstitialEvents& AdNetwork::Interstitial() {
    return State().interstitial;
}

BannerEvents& AdNetwork::Banner() {
    return State().banner;
}

// Drops the event handlers and forgets the agent too, so IsInitialized turns false and the next
// Init builds a new agent. References from RewardedVideo, Interstitial and Banner stay valid, but
// their handlers must be added again.
void AdNetwork::ResetStaticState() {
    State() = AdNetworkState{};
}

}  // namespace engine::sdk
