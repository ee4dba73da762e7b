#include "app/run/headless_run.h"

#include "app/exit_codes.h"
#include "app/flow/flow_recorder.h"
#include "app/flow/flow_report.h"
#include "app/game/assets_directory.h"
#include "app/game/game_launch.h"
#include "app/game/game_start.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace {

// Steps the engine until the flow has ended or `seconds` have passed. Before each frame the
// clock waits for the background work (a note file read) asked for so far: runs repeat
// exactly, however fast the disk answers.
void Drive(engine::Engine& engine, const FlowDriver& driver, const HeadlessRunOptions& options) {
    FrameLengths frames = options.frameMs ? FrameLengths(*options.frameMs, options.seed)
                                          : FrameLengths(1.0 / options.framesPerSecond);
    while (!driver.done()) {
        if (options.seconds && engine.time().unscaledTime >= *options.seconds) {
            engine::LogWarning("stopped after " + std::to_string(*options.seconds) +
                               " s (--seconds), before the " + (options.flow ? "flow" : "run") +
                               " ended");
            break;
        }
        engine.WaitForWorker();
        engine.Step(frames.Next());
    }
    // Components get their OnApplicationQuit (a last save) however the flow ended.
    engine.Quit();
}

// The song run's report and its exit code.
int ReportSongRun(const FlowRecorder& recorder, const FlowDriver& driver,
                  const HeadlessRunOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<ReportJson> runs = recorder.Runs();
    if (driver.failure()) err << "tidemark: " << driver.failure()->message << '\n';
    if (runs.empty()) {
        if (!driver.failure()) err << "tidemark: the song run did not start\n";
        return exit_code::kRunFailed;
    }
    ReportJson& report = runs.front();
    const bool saved = SaveProgress(report);
    if (!WriteReport(report, options.report, false, out) || !saved || driver.failure())
        return exit_code::kRunFailed;
    // A run cut short by --seconds stopped as asked.
    return recorder.RunEnded() || options.seconds ? exit_code::kSuccess : exit_code::kRunFailed;
}

int ReportFlow(const FlowRecorder& recorder, const FlowDriver& driver,
               const HeadlessRunOptions& options, std::ostream& out, std::ostream& err) {
    ReportJson report = FlowReport(recorder);
    const bool saved = SaveProgress(report);
    const bool written = WriteReport(report, options.report, true, out);
    if (driver.failure()) {
        err << "tidemark: " << driver.failure()->message << '\n';
        return driver.failure()->exitCode;
    }
    if (!written || !saved) return exit_code::kRunFailed;
    if (!driver.done()) {
        // Steps that never ran did not hold.
        err << "tidemark: --seconds " << *options.seconds << ": the flow had not ended\n";
        return exit_code::kFlowExpectationFailed;
    }
    return exit_code::kSuccess;
}

int Play(const HeadlessRunOptions& options, const AutoplayMode& mode, GameLaunch& game,
         std::ostream& out, std::ostream& err) {
    engine::Engine engine;
    engine::Random::InitState(options.seed);
    game.library->picturesShown = false;
    StartGame(engine, game.library, std::move(game.bootstrap),
              OwnSongPlacesFor(options.musicDirs, options.dataDir));
    GameFlow flow = WatchGame(engine);
    flow.driver.seed = options.seed;
    if (options.flow) {
        flow.driver.RunSteps(*options.flow);
    } else {
        flow.driver.RunSong(mode, options.decision);
    }
    Drive(engine, flow.driver, options);
    return options.flow ? ReportFlow(flow.recorder, flow.driver, options, out, err)
                        : ReportSongRun(flow.recorder, flow.driver, options, out, err);
}

}  // namespace

int RunHeadless(const HeadlessRunOptions& options, std::ostream& out, std::ostream& err) {
    auto mode = AutoplayMode::Parse(options.autoplay);
    if (!mode) {
        err << "tidemark: " << mode.error() << '\n';
        return exit_code::kBadInput;
    }
    // Read before anything opens: a bad song or assets folder leaves the data directory alone.
    auto launch = PrepareLaunch(FindAssetsDirectory(options.assetsDir), options.song, !options.flow,
                                options.ads, err);
    if (const int* code = std::get_if<int>(&launch)) return *code;
    return WithPreferenceStore(options.dataDir, [&] {
        return Play(options, mode.value(), std::get<GameLaunch>(launch), out, err);
    });
}
