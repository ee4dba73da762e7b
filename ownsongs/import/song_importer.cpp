/*
 * Imports one song at a time on the worker and starts play once its tracks are there. OnLoaded
 * publishes the decoded clip and starts a waiting coroutine, OnImported stores the tracks, and
 * DelayInitialization then makes the chart and changes the state. `import_` numbers the imports: a
 * callback or coroutine with an older number does nothing, so an import can be ended at once while
 * the worker is still finishing it.
 */
#include "ownsongs/import/song_importer.h"

#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_ads.h"
#include "framework/states/state_play.h"
#include "gameplay/run/global_infos.h"
#include "ownsongs/import/chart_difficulty_picker.h"
#include "ownsongs/import/own_song_places.h"
#include "platform/engine/log.h"

namespace fs = std::filesystem;
using engine::audio::AudioClip;
using ownsongs::ImportedSong;

namespace {

// The importer that asked, while it lives and the import is still its current one.
struct Asker {
    engine::Ref<SongImporter> importer;
    unsigned import;
};

}  // namespace

void SongImporter::ImportSong(const std::string& targetPath) {
    if (busy()) {
        engine::Log("an import is under way; " + targetPath + " waits for another press");
        return;
    }
    engine::Log("IMPORTING " + targetPath);
    // A new object for each import: a cancelled job may still hold the old one, and its flag must
    // stay set.
    progress_ = std::make_shared<ownsongs::ImportProgress>();
    currentFile_ = targetPath;
    analysed_ = false;
    data.reset();
    std::optional<ownsongs::AnalysisCache> cache;
    if (auto dataDir = ownsongs::PlacesOf(engine()).dataDirectory)
        cache.emplace(*dataDir / ownsongs::AnalysisCache::kFolderName);
    engine::MainThreadQueue& mainThread = engine().mainThread();
    // Counted up before it is captured, so both callbacks carry this import's number and those of
    // an earlier import no longer match.
    const Asker asker{engine::Ref<SongImporter>(*this), ++import_};
    engine().worker().Post(
        [file = fs::path(targetPath), cache, progress = progress_, &mainThread, asker] {
            // Runs on the worker between decoding and analysis, so it only posts; the component
            // and GlobalInfos are touched on the main thread.
            auto decoded = [&mainThread, asker](const std::shared_ptr<const AudioClip>& clip) {
                mainThread.Post([asker, clip] {
                    if (asker.importer && asker.importer->import_ == asker.import)
                        asker.importer->OnLoaded(clip);
                });
            };
            // Behind a shared_ptr so that the posted lambda, whose own captures are const, can
            // still move the result out.
            auto song = std::make_shared<engine::Result<ImportedSong>>(
                ImportSongFile(file, cache, *progress, decoded));
            mainThread.Post([asker, song] {
                if (asker.importer && asker.importer->import_ == asker.import)
                    asker.importer->OnImported(std::move(*song));
            });
        });
}

void SongImporter::Cancel() {
    if (!busy()) return;
    // Must come before End, which lets go of `progress_` and with it the way to the worker's flag.
    progress_->cancelled = true;
    End("");
}

void SongImporter::OnLoaded(std::shared_ptr<const AudioClip> clip) {
    StartCoroutine(DelayInitialization(import_));
    GlobalInfos::playerSongClip = std::move(clip);
    GlobalInfos::PlayerLocalSong = true;
}

void SongImporter::OnImported(engine::Result<ImportedSong> song) {
    // An import can also fail after OnLoaded, for instance when the song has no onsets; End then
    // takes the published clip back.
    if (!song) {
        End(song.error());
        return;
    }
    // Set before `analysed_`, which releases the wait: the coroutine reads the tracks through this
    // pointer.
    data = song.value().tracks;
    analysed_ = true;
    engine::Log(currentFile_ + (song.value().fromCache ? ": tracks from the cache, " : ": ") +
                std::to_string(data->onsets.size()) + " notes");
}

void SongImporter::End(std::string message) {
    ++import_;  // what the worker still sends is dropped, and the wait below ends
    progress_.reset();
    analysed_ = false;
    GlobalInfos::playerSongClip.reset();
    GlobalInfos::playerSongChart.clear();
    GlobalInfos::PlayerLocalSong = false;
    // Comes last, so listeners find the import's state already cleared. After a Cancel the message
    // is empty.
    importEnded.Invoke(std::move(message));
}

namespace {

// The rewarded video the own-song entry shows over the list, while it plays.
bool VideoUnderWay() {
    // Without a state machine no video counts as playing, so the wait does not hang on it.
    auto* machine = Kivomar::HarborSDK::Bootstrap::GetService<Kivomar::Framework::CStateMachine>();
    return machine != nullptr &&
           dynamic_cast<const Kivomar::Framework::StateAds*>(machine->CurrentState()) != nullptr;
}

}  // namespace

engine::Routine SongImporter::DelayInitialization(unsigned import) {
    // Named: GCC 12 destroys a temporary awaitable's members twice.
    const engine::WaitUntil analysedOrEnded{
        [this, import] { return (analysed_ && !VideoUnderWay()) || import_ != import; }};
    co_await analysedOrEnded;
    // Checked before anything is touched: after a change of number, `progress_` and `data` may
    // belong to a newer import.
    if (import_ != import) co_return;
    progress_.reset();
    GlobalInfos::playerSongRhythmData = data;
    // Read after the wait, so the difficulty stored at this moment shapes the chart, even if it
    // changed during the analysis.
    const ownsongs::ChartDifficulty difficulty = ownsongs::StoredChartDifficulty();
    GlobalInfos::playerSongChart = ownsongs::MakeChart(*data, difficulty);
    engine::Log(currentFile_ + ": " + std::string(ownsongs::ChartDifficultyName(difficulty)) +
                " chart, " + std::to_string(GlobalInfos::playerSongChart.size()) + " notes");
    if (auto* machine =
            Kivomar::HarborSDK::Bootstrap::GetService<Kivomar::Framework::CStateMachine>())
        machine->ChangeState<Kivomar::Framework::StatePlay>(GlobalInfos::stateIntentData);
}

void SongImporter::OnDestroy() {
    if (progress_) progress_->cancelled = true;  // the worker stops at its next progress report
}
