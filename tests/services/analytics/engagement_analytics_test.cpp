// The engagement path: each event's name and parameter names in order, sent through the
// registry's IAnalytics with the context of the moment.

#include "core/catalogue/song_data.h"
#include "core/registry/bootstrap.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/analytics.h"
#include "services/analytics/engagement_analytic_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Kivomar::HarborSDK;
using namespace Kivomar::Framework;

// Stands in for the analytics service and keeps what it is given. The engagement service reaches
// it through the IAnalytics interface, while the tests fetch it by its own type to read the
// record.
struct RecordingAnalytics : engine::Object, IAnalytics {
    struct Sent {
        std::string name;
        AnalyticsParams params;
    };
    std::vector<Sent> sent;
    // An event without parameters is stored with an empty list, so both overloads fill the same
    // record and its order is the order of the calls.
    void LogEvent(const std::string& eventName) override { sent.push_back({eventName, {}}); }
    void LogEvent(const std::string& eventName, const AnalyticsParams& param) override {
        sent.push_back({eventName, param});
    }
};

// Keeps the order and any repeated name, so comparing the result checks the sequence as well as
// the set.
std::vector<std::string> Names(const AnalyticsParams& params) {
    std::vector<std::string> names;
    for (const auto& entry : params)
        names.push_back(entry.first);
    return names;
}

class EngagementAnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both services are registered together, since the engagement service sends through
        // whichever IAnalytics the registry holds.
        engine.CreateGameObject("Bootstrap").AddComponent<Bootstrap>().registeredServices = {
            RegisterService<RecordingAnalytics>(), RegisterService<EngagementAnalyticService>()};
        // Brings the services up; the lookups below depend on it.
        engine.Step();
        service = Bootstrap::GetService<IEngagementAnalyticService>();
        recorder = Bootstrap::GetService<RecordingAnalytics>();
    }
    engine::LogCapture log;
    engine::Engine engine;
    // Both pointers are borrowed from the registry and nothing here deletes them. They are good
    // only while the engine above is alive.
    IEngagementAnalyticService* service = nullptr;
    RecordingAnalytics* recorder = nullptr;
};

const std::vector<std::string> kSong = {"song_id", "song_name",   "type_song",
                                        "level",   "item_source", "unlock"};
// The same as kSong but without item_source.
const std::vector<std::string> kShort = {"song_id", "song_name", "type_song", "level", "unlock"};
// The place in this list matters beyond the names: progress is at index 5, which the context test
// uses to read its value.
const std::vector<std::string> kResult = {
    "song_id", "song_name", "type_song", "level",         "unlock",   "progress",
    "score",   "playtime",  "note_midi", "playtime_midi", "currency", "type_currency"};

TEST_F(EngagementAnalyticsTest, EachEventGoesOutUnderItsNameWithItsParametersInOrder) {
    // A failed song sends the twelve result parameters followed by three of its own, fifteen in
    // all.
    std::vector<std::string> failed = kResult;
    failed.insert(failed.end(), {"challenge", "obstacle", "AbleToContinue"});
    struct Case {
        // Holds a pointer to a member function; calling it with the service as argument runs that
        // method on the service.
        std::function<void(IEngagementAnalytics&)> log;
        std::string name;
        std::vector<std::string> params;
    };
    const Case cases[] = {
        {&IEngagementAnalytics::LogEventSongStart, "song_start", kSong},
        {&IEngagementAnalytics::LogEventSongEnd, "song_end", kShort},
        {&IEngagementAnalytics::LogEventSongResult, "song_result", kResult},
        {&IEngagementAnalytics::LogEventSongFailed, "song_fail", failed},
        {&IEngagementAnalytics::LogEventSongRevive, "song_revive", kShort},
        {&IEngagementAnalytics::LogEventSongSuggestShow, "song_suggest_show", kSong},
        {&IEngagementAnalytics::LogEventSongSuggestClick, "song_suggest_click", kSong},
        {&IEngagementAnalytics::LogEventSongPreview, "song_preview", kSong},
        {&IEngagementAnalytics::LogEventSongPreviewClick, "song_preview_click", kSong},
        {&IEngagementAnalytics::LogEventSongImpression, "song_impression", kShort},
        {&IEngagementAnalytics::LogEventSongClick, "song_click", kSong},
        {&IEngagementAnalytics::LogEventSongAp, "song_ap", kSong},
        {&IEngagementAnalytics::LogEventContinueImpression, "continue_impression", kSong},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a size of one means exactly one event came from this
        // call.
        recorder->sent.clear();
        c.log(*service);
        ASSERT_EQ(recorder->sent.size(), 1u) << c.name;
        EXPECT_EQ(recorder->sent[0].name, c.name);
        EXPECT_EQ(Names(recorder->sent[0].params), c.params) << c.name;
    }
}

TEST_F(EngagementAnalyticsTest, TheContextTakesTheSongThePerformanceAndTheSource) {
    SongData song;
    song.SetId("dawn_hills");
    song.SetName("Dawn Hills");
    song.SetLevel(2);
    song.SetUnlockCondition(UnlockType::YourSong);
    SongPerformance perf;
    perf.Progress = 100;
    perf.Score = 42;
    perf.Reward = SongReward{7, SoftCurrencyType::SoftCurrency2};
    perf.FailedReason = SongFailedReason{"c", "o", false};
    // The three overloads can be chained, and each fills its own part of the context: the song,
    // the performance, then the source. None may wipe what an earlier one set, as the checks below
    // read values from all three.
    service->UpdateContext(song).UpdateContext(perf).UpdateContext(SongSource::Suggestion);
    const EngagementContext& context = service->Context();
    EXPECT_EQ(context.SongId, "dawn_hills");
    EXPECT_EQ(context.SongType, "SongList");
    // Level 2 is kept as text, as is the flag below, which reads "False" with a capital letter.
    // The currency amount stays a number.
    EXPECT_EQ(context.Level, "2");
    EXPECT_EQ(context.Unlock, "YourSong");  // the game-side path sends "" for it
    EXPECT_EQ(context.ItemSource, "Suggestion");
    EXPECT_EQ(context.Currency, 7);
    EXPECT_EQ(context.CurrencyType, "SoftCurrency2");
    EXPECT_EQ(context.AbleToContinue, "False");
    service->LogEventSongResult();
    // Index 5 is progress in kResult. Reading it as a 32-bit integer throws if the value is held
    // as another type, so this checks the type along with the number.
    EXPECT_EQ(std::get<std::int32_t>(recorder->sent.back().params[5].second), 100);
}

// The registry here holds no IAnalytics at all. Listening at the SDK itself shows that the service
// does not go around the registry to send its events.
TEST(EngagementWithoutAnalytics, SendsNothingAndDoesNotFail) {
    engine::LogCapture log;
    engine::Engine engine;
    engine.CreateGameObject("Bootstrap").AddComponent<Bootstrap>().registeredServices = {
        RegisterService<EngagementAnalyticService>()};
    engine.Step();
    std::vector<std::string> sent;
    // The subscription id is kept because the handler refers to a local vector, while the event it
    // is attached to is static and outlives this test.
    const int subscription = engine::sdk::Analytics::onEventLogged().Subscribe(
        [&sent](const std::string& name, const std::vector<engine::sdk::Parameter>&) {
            sent.push_back(name);
        });
    auto* service = Bootstrap::GetService<IEngagementAnalyticService>();
    ASSERT_NE(service, nullptr);
    service->LogEventSongStart();
    service->LogEventSongResult();
    // One more frame, so that an event put off to the next step would still be heard before the
    // handler is removed.
    engine.Step();
    engine::sdk::Analytics::onEventLogged().Unsubscribe(subscription);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(sent.empty()) << sent.front();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
