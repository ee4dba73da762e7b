/*
 * Lets several headless games run one after another in a single process. RunFlow parses the steps,
 * resets the static state, runs the game and returns its JSON report, which Transitions turns into
 * short strings that are easy to compare. The reset has to come before the run, since static state
 * outlives a game.
 */
#include "tests/common/game_process.h"

#include "core/store/custom_user_data.h"
#include "framework/ui/custom_event_listener.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "ownsongs/import/song_importer.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/show_actual_art.h"
#include "progression/gold/coin.h"
#include "progression/gold/gold_manager.h"
#include "progression/menu_camera/menu_camera_controller.h"
#include "progression/skins/items_management.h"
#include "progression/skins/notification_manager.h"
#include "services/ads/ad_manager.h"

#include <sstream>
#include <utility>

namespace test_common {

// Static state added to the game needs its reset here too, or one run's values reach the next.
// GoldManager appears twice because its singleton holder and its own statics are reset separately.
void ResetGameProcess() {
    Singleton<GoldManager>::ResetStaticState();
    Singleton<NotificationManager>::ResetStaticState();
    Singleton<SongImporter>::ResetStaticState();
    Singleton<Gallery>::ResetStaticState();
    Singleton<ShowActualArt>::ResetStaticState();
    Singleton<CustomEventListener>::ResetStaticState();
    Singleton<AdManager>::ResetStaticState();
    Singleton<CoinBackground>::ResetStaticState();
    GoldManager::ResetStaticState();
    ItemsManagement::ResetStaticState();
    NotificationManager::UseService(nullptr);
    // What a launch has seen (the own-song video) and a run the last game left under way.
    GlobalInfos::Reset();
    CustomUserData::ResetStaticState();
    Kivomar::Framework::GameStateManager::ResetStaticState();
    RhytmizationManager::ResetStaticState();
    MenuCameraController::ResetStaticState();
}

nlohmann::json RunFlow(HeadlessRunOptions options, const std::string& steps,
                       Kivomar::HarborSDK::VideoAdsMode ads, int& code, std::ostream& err) {
    // Parsing comes first, so steps that do not parse leave the process state untouched.
    auto parsed = ParseFlowSteps(steps);
    if (!parsed) {
        err << parsed.error();
        code = -1;
        return nullptr;
    }
    ResetGameProcess();
    options.flow = std::move(parsed.value());
    options.ads = ads;
    std::ostringstream out;
    code = RunHeadless(options, out, err);
    // The output must be exactly one JSON document; parse throws on anything else, including empty
    // output.
    return nlohmann::json::parse(out.str());
}

// A `from` at or past the end gives an empty list. Do not pass the null report of a failed parse:
// looking up a key in it throws.
std::vector<std::string> Transitions(const nlohmann::json& report, std::size_t from) {
    std::vector<std::string> seen;
    const nlohmann::json& transitions = report["transitions"];
    for (std::size_t i = from; i < transitions.size(); ++i) {
        const nlohmann::json& t = transitions[i];
        seen.push_back(t["op"].get<std::string>() + " " + t["state"].get<std::string>() +
                       (t["code"].is_null() ? "" : " " + std::to_string(t["code"].get<int>())));
    }
    return seen;
}

}  // namespace test_common
