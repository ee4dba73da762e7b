// The screen flow's transition table, row by row, as flows of a player's taps.

#include "flow_fixture.h"

#include <functional>

namespace states_test {
namespace {

// One thing the player or the game does, with up to two checkpoints. The test skips a checkpoint
// that is null, so a step may be pure setup.
struct Step {
    // Label for the failure trace only; the step is driven by `act` alone.
    const char* what;
    // Takes the fixture as an argument because the table is built when the tests are registered,
    // before a fixture exists to capture.
    std::function<void(FlowTest&)> act;
    const char* atOnce;   // the current state right after the act, or null
    const char* settled;  // and once everything it started is over
};

// A flow becomes one test. Its name ends up in the test's name, so it must be unique and made of
// letters, digits and underscores, as GoogleTest demands.
struct Flow {
    const char* name;
    std::vector<Step> steps;
};

// The steps that recur in the flows.
Step Tap(const char* id, const char* atOnce, const char* settled) {
    // The id serves as both label and captured argument. Only the pointer is kept, so pass a
    // string literal or something else that outlives the table.
    return {id, [id](FlowTest& t) { t.TapSong(id); }, atOnce, settled};
}
Step Suggestion(const char* id, const char* atOnce, const char* settled) {
    return {id, [id](FlowTest& t) { t.TapSuggestion(id); }, atOnce, settled};
}
Step Video(VideoAdsMode mode) {
    // Checks no state: the mode only decides how a later video ends, so this step has to come
    // before the one that shows the video.
    return {"video mode", [mode](FlowTest& t) { t.SetVideoMode(mode); }, nullptr, nullptr};
}
Step Die() {
    // Only the settled state is checked; what is current right after the death is left open.
    return {"first death", [](FlowTest& t) { t.game().Die(); }, nullptr, "StateRevive"};
}
Step Finish(int stars) {
    return {"the run ends",
            [stars](FlowTest& t) {
                // Stars and the end flag are set in one act with no frame run between them, so no
                // frame sees a finished run without its stars.
                t.game().perf.Stars = stars;
                t.game().finish = true;
            },
            nullptr, "StateResult"};
}
Step Continue(const char* settled) {
    // The video state is expected at once however the video ends. The caller names where it leads:
    // StatePlay when it pays, StateResult when it is closed.
    return {"continue", [](FlowTest& t) { t.Screen<ReviveController>().Continue(); }, "StateAds",
            settled};
}

// A flow without a Video step counts on the video paying. Tapping "locked" then settles in
// StatePlay, while the same tap after Video(close) settles in StateHome.
std::vector<Flow> Flows() {
    const Step decline{"decline", [](FlowTest& t) { t.Screen<ReviveController>().Quit(); },
                       "StateResult", "StateResult"};
    return {
        {"StartUpGoesHome", {}},
        {"AFreeSongPlays", {Tap("free", "StatePlay", "StatePlay")}},
        {"ALockedAdsSongPlaysOnceItsVideoPaid", {Tap("locked", "StateAds", "StatePlay")}},
        {"ALockedAdsSongStaysWhenItsVideoCloses",
         {Video(VideoAdsMode::close), Tap("locked", "StateAds", "StateHome")}},
        {"ALockedAdsSongFailsToShowItsVideo",
         {Video(VideoAdsMode::fail), Tap("locked", "StateAds", "StateHome")}},
        {"ALockedAdsSongDoesNothingWithoutAVideo",
         {Video(VideoAdsMode::unavailable), Tap("locked", "StateHome", "StateHome")}},
        {"AnotherLockedSongCannotStart", {Tap("gift", "StateHome", "StateHome")}},
        {"TheOwnSongEntryShowsAVideoASecondLater", {Tap("your_songs", "StateHome", "StateAds")}},
        {"APreviewPlaysTheSongOnceItsVideoPaid",
         {{"preview", [](FlowTest& t) { t.TapPreview("also_free"); }, "StatePreview",
           "StatePlay"}}},
        {"SettingsGoBack",
         {{"settings", [](FlowTest& t) { t.Screen<HomeUI>().UI_SettingClick(); }, "StateSetting",
           "StateSetting"},
          {"back", [](FlowTest& t) { t.Screen<SettingController>().Back(); }, "StateHome",
           "StateHome"}}},
        {"SettingsResetGoesBack",
         {{"settings", [](FlowTest& t) { t.Screen<HomeUI>().UI_SettingClick(); }, "StateSetting",
           "StateSetting"},
          {"reset", [](FlowTest& t) { t.Screen<SettingController>().Reset(); }, "StateHome",
           "StateHome"}}},
        {"AWatchedContinueVideoResumesTheRun",
         {Tap("free", "StatePlay", "StatePlay"), Die(), Continue("StatePlay")}},
        {"DecliningTheContinueShowsTheResult",
         {Tap("free", "StatePlay", "StatePlay"), Die(), decline}},
        {"AClosedContinueVideoShowsTheResult",
         {Video(VideoAdsMode::close), Tap("free", "StatePlay", "StatePlay"), Die(),
          Continue("StateResult")}},
        {"NoContinueVideoServiceShowsTheResult",
         {Video(VideoAdsMode::unavailable),
          Tap("free", "StatePlay", "StatePlay"),
          Die(),
          {"continue without a video",
           [](FlowTest& t) {
               // The screen itself refuses without a video; the state would pop with 1.
               t.State<StateRevive>().Continue();
           },
           "StateAds", "StateResult"}}},
        {"TheEndShowsTheResultAndItsHomeGoesHome",
         {Tap("free", "StatePlay", "StatePlay"),
          Finish(2),
          {"home", [](FlowTest& t) { t.Screen<ResultScreenController>().Home(); }, "StateHome",
           "StateHome"}}},
        {"TheResultsRestartPlaysTheSongAgain",
         {Tap("free", "StatePlay", "StatePlay"),
          Finish(1),
          {"restart", [](FlowTest& t) { t.Screen<ResultScreenController>().Restart(); },
           "StatePlay", "StatePlay"}}},
        {"ASuggestedSongPlays",
         {Tap("free", "StatePlay", "StatePlay"), Finish(1),
          Suggestion("also_free", "StatePlay", "StatePlay")}},
        {"TheResultsPreviewShowsItsVideo",
         {Tap("free", "StatePlay", "StatePlay"),
          Finish(1),
          {"preview",
           [](FlowTest& t) {
               // Calls the controller's handler directly with the song, where the home flow above
               // goes through TapPreview.
               t.Screen<ResultScreenController>().OnItemPreviewClick(t.Song("also_free"));
           },
           "StatePreview", "StatePlay"}}},
        // The continue video left the game frozen and its scene's count up: the locked song's
        // video must still be shown.
        {"ALockedSongRightAfterAContinueVideoShowsItsVideo",
         {Tap("free", "StatePlay", "StatePlay"),
          Die(),
          Continue("StatePlay"),
          {"the run ends and a locked song is tapped at once",
           [](FlowTest& t) {
               // ASSERT failures inside this lambda leave only the lambda, not the test, so the
               // checks after the act still run and may report a second failure.
               t.game().finish = true;
               // A few frames are run by hand instead of Settle, because the tap has to land while
               // the game is still frozen.
               t.engine.RunFrames(3);
               // These two asserts guard the scenario itself: with the result not yet up or time
               // running again, the tap would no longer exercise the case this flow is for.
               ASSERT_EQ(t.Current(), "StateResult");
               ASSERT_EQ(t.engine.time().timeScale, 0);
               t.TapSuggestion("locked");
           },
           "StateAds", "StatePlay"}}},
        {"AnInSceneHomeButtonGoesHome",
         {Tap("free", "StatePlay", "StatePlay"),
          {"home button", [](FlowTest& t) { t.Screen<HomeButton>().GoBackHome(); }, "StateHome",
           "StateHome"}}},
    };
}

// WithParamInterface adds only the parameter; the test base comes from FlowTest. GoogleTest builds
// a new fixture for each flow, so fixture members carry nothing from one flow to the next.
class TransitionTableTest : public FlowTest, public ::testing::WithParamInterface<Flow> {};

TEST_P(TransitionTableTest, EachStepReachesItsState) {
    // StartUpGoesHome has no steps, so it rests on this check and on the history check at the end.
    ASSERT_EQ(Current(), "StateHome") << "the start-up goes home";
    for (const Step& step : GetParam().steps) {
        // Adds the step's label to failures raised within this pass of the loop, including those
        // from inside `act`.
        SCOPED_TRACE(step.what);
        step.act(*this);
        if (step.atOnce != nullptr) {
            // A miss here doesn't stop the flow, so the settled state is still reported.
            EXPECT_EQ(Current(), step.atOnce);
        }
        // Runs after setup steps and unchecked steps too, so the next act doesn't start in the
        // middle of a transition.
        Settle();
        if (step.settled != nullptr) {
            // Stops the flow on a miss, since later steps ask for screens that exist only in the
            // expected state.
            ASSERT_EQ(Current(), step.settled);
        }
    }
    // Play, home and result must leave no state to return to; a flow ending elsewhere must leave
    // exactly one. SettingsGoBack ends at home with 0, while
    // TheOwnSongEntryShowsAVideoASecondLater ends in StateAds with 1.
    EXPECT_EQ(machine->HistorySize(),
              Current() == "StatePlay" || Current() == "StateHome" || Current() == "StateResult"
                  ? 0u
                  : 1u);
}

// ValuesIn copies the flows, so the temporary vector may go away. The generator uses the flow's
// name in place of an index, which keeps test names stable when rows move.
INSTANTIATE_TEST_SUITE_P(Flows, TransitionTableTest, ::testing::ValuesIn(Flows()),
                         [](const auto& flow) { return std::string(flow.param.name); });

}  // namespace
}  // namespace states_test
