#pragma once
// For the screen tests: a registry with a small catalogue, the user data and a state machine,
// a song list with its scroller and a row template, and a recorder of analytics events. Every
// process-wide value the screens touch starts fresh and is put back afterwards.

#include "core/catalogue/song_repository.h"
#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate.h"
#include "core/statemachine/cstate_machine.h"
#include "core/store/custom_user_data.h"
#include "framework/ui/custom_event_listener.h"
#include "framework/ui/home_button.h"
#include "framework/ui/scroller.h"
#include "framework/ui/song_list.h"
#include "framework/ui/song_list_item.h"
#include "framework/ui/star.h"
#include "framework/ui/star_list.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/sdk/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/analytics/engagement_analytic_service.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace screens_test {

using Kivomar::Framework::SongPtr;

// Level 0 is the own-song entry; Orbix is the tutorial song; Copper Kites needs a video.
inline constexpr const char* kCatalogue = R"({"songs": [
    {"name": "Your Songs", "level": 0, "id": "your_songs", "type": 6},
    {"name": "Orbix", "level": 1, "id": "orbix", "type": 0},
    {"name": "Dawn Hills", "level": 2, "id": "dawn_hills", "type": 0},
    {"name": "Copper Kites", "level": 3, "id": "copper_kites", "type": 2}]})";

// Records each event as "<kind>:<name>:<song name>": "event:song_click:Orbix" for an engagement
// event, "impression:Song_Click:Orbix" for a game-side song-list event (by its enumerator),
// "event:Click_Continue" for another game-side one. Listens to the analytics SDK while it lives.
class RecordingAnalytics {
  public:
    RecordingAnalytics() {
        subscription_ = engine::sdk::Analytics::onEventLogged().Subscribe(
            [this](const std::string& name, const std::vector<engine::sdk::Parameter>& params) {
                RecordGameSide(name, params);
            });
    }
    ~RecordingAnalytics() { engine::sdk::Analytics::onEventLogged().Unsubscribe(subscription_); }
    RecordingAnalytics(const RecordingAnalytics&) = delete;
    RecordingAnalytics& operator=(const RecordingAnalytics&) = delete;

    size_t CountOf(const std::string& event) const {
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }

    std::vector<std::string> events;
    std::vector<Kivomar::Framework::SongSource> sources;

  private:
    void RecordGameSide(const std::string& name,
                        const std::vector<engine::sdk::Parameter>& params) {
        static const std::map<std::string, std::string> kImpressions = {
            {"song_impression", "Song_Shown_OnScreen"},
            {"song_suggest_show", "Song_Suggest_Show"},
            {"song_suggest_click", "Song_Suggest_Click"},
            {"song_click", "Song_Click"}};
        static const std::map<std::string, std::string> kOthers = {
            {"continue_impression", "Click_Continue"}, {"song_revive", "Song_Revive"}};
        if (auto found = kImpressions.find(name); found != kImpressions.end()) {
            events.push_back("impression:" + found->second + ":" +
                             std::get<std::string>(params.at(1).value));
        } else if (auto other = kOthers.find(name); other != kOthers.end()) {
            events.push_back("event:" + other->second);
        }
    }
    int subscription_ = 0;
};

// The engagement analytics of the registry, telling `analytics` what it sends.
class RecordingEngagement : public Kivomar::HarborSDK::EngagementAnalyticService {
  public:
    RecordingAnalytics* analytics = nullptr;

    IEngagementAnalyticService& UpdateContext(Kivomar::Framework::SongSource source) override {
        if (analytics != nullptr) analytics->sources.push_back(source);
        return EngagementAnalyticService::UpdateContext(source);
    }
    using EngagementAnalyticService::UpdateContext;

  protected:
    void LogEvent(const std::string& eventName,
                  const Kivomar::HarborSDK::AnalyticsParams& param) override {
        if (analytics != nullptr)
            analytics->events.push_back("event:" + eventName + ":" + m_context.SongName);
        EngagementAnalyticService::LogEvent(eventName, param);
    }
};

// The state the result screen reads its intent from.
struct ResultState : Kivomar::Framework::CState {};

inline void ResetProcessState() {
    GlobalInfos::Reset();
    CustomUserData::ResetStaticState();
    Kivomar::Framework::GameStateManager::ResetStaticState();
    Singleton<CustomEventListener>::ResetStaticState();
    HomeButton::GoBackHomeRequested.Clear();
    engine::Random::InitState(7);
}

class ScreenFixture : public ::testing::Test {
  protected:
    ScreenFixture() { ResetProcessState(); }
    ~ScreenFixture() override { ResetProcessState(); }

    // The registry with the catalogue, the machine (in the result state when `intent` is
    // given) and the user data, all started.
    void StartRegistry(const char* catalogueJson = kCatalogue) {
        engine.Build([&] {  // the machine wakes once its states exist
            engine::GameObject& root = engine.CreateGameObject("Bootstrap");
            root.AddComponent<Kivomar::HarborSDK::Bootstrap>();
            catalogue = &root.CreateChild("SongRepository")
                             .AddComponent<Kivomar::Framework::SongRepository>();
            catalogue->songListJson = catalogueJson;
            engine::GameObject& machineObject = root.CreateChild("Machine");
            machine = &machineObject.AddComponent<Kivomar::Framework::CStateMachine>();
            machineObject.CreateChild("Result").AddComponent<ResultState>();
        });
        engine.Step();
        userData =
            &Kivomar::HarborSDK::Bootstrap::Instance()->AddService<Kivomar::Framework::UserData>();
        Kivomar::HarborSDK::Bootstrap::Instance()->AddService<RecordingEngagement>().analytics =
            &analytics;
    }

    SongPtr Song(const std::string& name) {
        for (const SongPtr& song : catalogue->GetEntities()) {
            if (song->Name() == name) return song;
        }
        ADD_FAILURE() << "no song " << name;
        return nullptr;
    }

    // A row: name text (with an outline), play and advertisement icons, the own-song
    // background, and three stars under a parent of their own.
    static engine::Prefab RowTemplate() {
        return {"Row", [](engine::GameObject& row) {
                    auto& item = row.AddComponent<SongListItem>();
                    engine::GameObject& name = row.CreateChild("Name");
                    item.nameText = &name.AddComponent<engine::ui::Text>();
                    name.AddComponent<engine::ui::Outline>();
                    item.m_PlayIcon = &row.CreateChild("Play").AddComponent<engine::ui::Image>();
                    item.m_AdsIcon = &row.CreateChild("Ads").AddComponent<engine::ui::Image>();
                    item.yourSongBg = &row.CreateChild("YourSongBg");
                    engine::GameObject& stars = row.CreateChild("Stars").CreateChild("StarList");
                    auto& starList = stars.AddComponent<StarList>();
                    for (int i = 0; i < 3; ++i) {
                        engine::GameObject& star = stars.CreateChild("Star");
                        auto& component = star.AddComponent<Star>();
                        component.m_Image = &star.AddComponent<engine::ui::Image>();
                        starList.m_stars.emplace_back(component);
                    }
                    item.m_starList = &starList;
                }};
    }

    // A list of rows 100 high in a viewport `viewportHeight` high.
    SongList& MakeList(engine::GameObject& parent, float viewportHeight = 500) {
        engine::GameObject& object = parent.CreateChild("SongList");
        auto& viewport = object.AddComponent<engine::ui::RectTransform>();
        viewport.SetSizeDelta({400, viewportHeight});
        object.AddComponent<Kivomar::Framework::Scroller>().viewport = &viewport;
        auto& list = object.AddComponent<SongList>();
        list.cellPrefab = RowTemplate();
        return list;
    }

    // The visible rows in item order.
    static std::vector<SongListItem*> ShownRows(SongList& list) {
        std::vector<SongListItem*> rows;
        for (size_t slot = 0; slot < list.PoolSize(); ++slot) {
            auto* row = dynamic_cast<SongListItem*>(list.PooledCell(slot));
            if (row != nullptr && row->IsVisible()) rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end(),
                  [](const SongListItem* a, const SongListItem* b) { return a->Index < b->Index; });
        return rows;
    }
    static std::vector<std::string> ShownNames(SongList& list) {
        std::vector<std::string> names;
        for (const SongListItem* row : ShownRows(list))
            names.push_back(row->itemData ? row->itemData->Name() : "");
        return names;
    }

    engine::ScopedTestPreferences prefs;
    engine::LogCapture log;
    engine::Engine engine;
    Kivomar::Framework::SongRepository* catalogue = nullptr;
    Kivomar::Framework::CStateMachine* machine = nullptr;
    Kivomar::Framework::UserData* userData = nullptr;
    RecordingAnalytics analytics;
};

}  // namespace screens_test
