/*
 * Start takes the song performance from the current state's intent and fills the screen from it:
 * stars and gold first, then the run's own figures, the title and heading, the suggestions and the
 * ending animation. The run's figures come from game objects looked up by type and from the score
 * record in the same intent, so stateIntentData must be set before ShowRun. A missing service,
 * intent value or text reference affects its own part and the rest is still filled. The player's
 * choices leave as events, after any analytics.
 */
#include "framework/ui/result_screen_controller.h"

#include "core/catalogue/best_scores.h"
#include "core/catalogue/song_performance.h"
#include "core/catalogue/song_repository.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "core/statemachine/intent_keys.h"
#include "core/store/custom_user_data.h"
#include "framework/ui/screen_engagement.h"
#include "framework/ui/song_list.h"
#include "framework/ui/star_list.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/run/run_tally.h"
#include "platform/engine/engine.h"

#include <string>

using Kivomar::Framework::CStateMachine;
using Kivomar::Framework::ISongData;
using Kivomar::Framework::ISongRepository;
using Kivomar::Framework::ScoreRecord;
using Kivomar::Framework::SongPerformance;
using Kivomar::Framework::SongPtr;
namespace IntentKeys = Kivomar::Framework::IntentKeys;
using Kivomar::HarborSDK::Bootstrap;

namespace {

// The result state's intent: the machine's current state's.
Kivomar::Framework::IntentPtr CurrentIntent() {
    CStateMachine* machine = Bootstrap::GetService<CStateMachine>();
    // Null here is a normal answer: Start then uses a default SongPerformance and ShowRun falls
    // back to the global score.
    if (machine == nullptr || machine->CurrentState() == nullptr) return nullptr;
    return machine->CurrentState()->IntentData();
}

}  // namespace

void ResultScreenController::Start() {
    endingControll = engine().FindObjectOfType<EndingAnimationCanvasController>();
    GlobalInfos::screenType = GlobalEnumInfos::ScreenType::result_game;
    if (auto* analytics = screen_engagement::Engagement())
        analytics->UpdateContext(Kivomar::Framework::SongSource::Suggestion);
    m_UserData = Bootstrap::GetService<Kivomar::Framework::IUserData>();
    stateIntentData = CurrentIntent();
    std::shared_ptr<SongPerformance> found =
        stateIntentData
            ? stateIntentData->getObject<SongPerformance>(Kivomar::Framework::IntentKeys::SONG_PERF)
            : nullptr;
    const SongPerformance perf = found ? *found : SongPerformance{};
    ShowOutcome(perf);
    ShowRun();
    const SongPtr current = m_UserData != nullptr ? m_UserData->CurrentSong() : nullptr;
    if (current && m_songTitleText) m_songTitleText->text = current->Name();
    // The scene's own heading stays unless the run recorded a reason for ending.
    if (auto* run = engine().FindObjectOfType<Kivomar::Framework::GameStateManager>();
        run != nullptr && !run->endReason.empty() && m_headingText) {
        m_headingText->text = run->endReason;
    }
    ShowSuggestions(current);
    if (endingControll)
        endingControll->UpdateInfo(perf.Score, perf.Stars, current ? current->Name() : "");
}

// The gold comes with the score text: a screen without one shows no score and adds none.
void ResultScreenController::ShowOutcome(const SongPerformance& perf) {
    if (m_starList) m_starList->SetStar(perf.Stars);
    if (!m_ScoreText) return;
    m_ScoreText->text = "+" + std::to_string(perf.Score);
    // This adds to the player's gold on each call, so ShowOutcome must run once per result; Start
    // is its one caller.
    CustomUserData::AddGoldNumber(perf.Score);
}

// Exactly 1 takes the singular and 0 the plural: 1 and 0 give "1 hit · 0 misses".
std::string ResultScreenController::TallyText(int hits, int misses) {
    return std::to_string(hits) + (hits == 1 ? " hit" : " hits") + " \u00b7 " +
           std::to_string(misses) + (misses == 1 ? " miss" : " misses");
}

std::string ResultScreenController::BestText(const ScoreRecord& record) {
    // A new best is tested first, so its wording wins whatever the stored best is. A record with
    // score 1230, best 1500 and no new best gives "Best 1500".
    if (record.newBest) return "New best!";
    if (record.best <= 0) return {};  // nothing scored on this song yet
    return "Best " + std::to_string(record.best);
}

// What the run did, from the game scene that stays loaded beneath and the score record the
// result state was given.
void ResultScreenController::ShowRun() {
    std::shared_ptr<ScoreRecord> record =
        stateIntentData ? stateIntentData->getObject<ScoreRecord>(IntentKeys::RUN_SCORE) : nullptr;
    // Without a record the score comes from the global instead. The best line is then left empty,
    // since the zero best here is a filler and not a result.
    const ScoreRecord scores = record ? *record : ScoreRecord{GlobalInfos::score, 0, false};
    if (m_RunScoreText) m_RunScoreText->text = "Score " + std::to_string(scores.score);
    if (m_BestText) m_BestText->text = record ? BestText(scores) : std::string();
    if (m_TallyText) {
        const RunTally* tally = engine().FindObjectOfType<RunTally>(true);
        m_TallyText->text = tally ? TallyText(tally->hits, tally->misses) : std::string();
    }
    if (m_PaintedText) {
        const PaintOnCanvas* canvas = engine().FindObjectOfType<PaintOnCanvas>(true);
        // A finished song uncovers the whole painting in its ending.
        ProgresBar* bar = engine().FindObjectOfType<ProgresBar>(true);
        // Either sign is enough: the canvas image switched off, or the progress bar at 1 or more.
        // The share then counts as 1 without asking the canvas how much is uncovered.
        const bool whole = (canvas && canvas->rawImage && !canvas->rawImage->enabled()) ||
                           (bar && bar->GetSongComplitionPercentage() >= 1);
        const float share = !canvas ? 0 : whole ? 1 : canvas->UncoveredShare();
        // Adding 0.5 before the cast rounds to the nearest whole percent: a share of 0.874 becomes
        // 87.9 and shows 87, while 0.996 becomes 100.1 and shows 100. Without a canvas the line is
        // empty, not "0% painted".
        m_PaintedText->text =
            canvas ? std::to_string(static_cast<int>(share * 100 + 0.5f)) + "% painted"
                   : std::string();
    }
}

// Songs to play next: never the one just played, and not the own-song entry, whose import
// lives on the home screen.
void ResultScreenController::ShowSuggestions(const SongPtr& played) {
    ISongRepository* catalogue = Bootstrap::GetService<ISongRepository>();
    SongList* list = m_SongList.get();
    if (catalogue == nullptr || list == nullptr) return;
    // The filter keeps the songs for which this is true. With no current song, just the own-song
    // entries drop out.
    Kivomar::Framework::SongList others = catalogue->Filter([&](const ISongData& song) {
        return song.UnlockCondition() != Kivomar::Framework::UnlockType::YourSong &&
               (played == nullptr || song.Id() != played->Id());
    });
    const engine::Ref<ResultScreenController> self(this);
    // Both callbacks are set before ShowSong, so the rows have their handlers from the moment they
    // appear.
    list->onPlayClick = [self](SongPtr song) {
        if (self) self->StartGame(std::move(song));
    };
    list->onPreviewClick = [self](SongPtr song) {
        if (self) self->OnItemPreviewClick(std::move(song));
    };
    list->ShowSong(std::move(others));
}

void ResultScreenController::OnItemPreviewClick(SongPtr song) {
    if (auto* analytics = screen_engagement::EngagementFor(song)) analytics->LogEventSongPreview();
    OnPreviewClick.Invoke(std::move(song));
}

void ResultScreenController::StartGame(SongPtr song) {
    // A null song gives null here too, which is what makes the dereference of song below valid.
    // One press logs two events, the suggestion click and then the ordinary song click.
    if (auto* analytics = screen_engagement::EngagementFor(song)) {
        analytics->LogEventSongSuggestClick();
        analytics->UpdateContext(*song).LogEventSongClick();
    }
    OnStartGame.Invoke(std::move(song));
}

void ResultScreenController::Home() {
    OnHomeClick.Invoke();
}

void ResultScreenController::Restart() {
    // Returning here leaves the item source and the run untouched and raises no event.
    if (GlobalInfos::PlayerLocalSong) return;
    // Set before the run's OnRestart and the event, so that code reached from either already sees
    // a replay. The run is told before the subscribers.
    GlobalInfos::itemSource = GlobalEnumInfos::ItemSource::Replay;
    if (auto* run = engine().FindObjectOfType<Kivomar::Framework::GameStateManager>())
        run->OnRestart();
    OnRestart.Invoke();
}
