/*
 * Plays one catalogue song in a window. RunWindowSong opens the data directory and the
 * preferences; PlayInWindow then checks the bot's mode, loads the library and picks the song, so
 * bad input is reported before a window opens. SongSetup builds the game scene once RunWindow has
 * an engine, and its referee quits that engine when the run is over. The preferences stay open
 * around the whole run, so saves made while the engine quits come before they are closed.
 */
#include "app/window/window_song.h"

#include "app/exit_codes.h"
#include "app/run/song_choice.h"
#include "app/run/song_run_setup.h"
#include "gameplay/song_audio_output.h"
#include "platform/audio/output_device.h"
#include "platform/engine/data_directory.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"

#include <memory>

namespace {

struct SongSetup {
    const WindowSongOptions& options;
    CatalogueSong song;
    std::shared_ptr<ContentLibrary> library;
    std::optional<AutoplayMode> bot;
    RecordingAnalytics analytics;
    std::unique_ptr<RunReferee> referee;

    bool operator()(engine::Engine& engine) {
        // Seeded before the scene loads, so that random draws made during loading also start from
        // the chosen seed.
        engine::Random::InitState(options.seed);
        auto& output = engine.GetSubsystem<SongAudioOutput>();
        output.UseDevice(engine::audio::OpenOutputDevice(output.mixer()));
        auto scene = LoadGameScene(engine, library, &analytics, bot, options.seed);
        if (!scene || !PrepareCatalogueSong(scene.value(), song, *library)) return false;
        RunDriverSettings settings;
        settings.decision = options.decision;
        referee = std::make_unique<RunReferee>(scene.value(), settings);
        // An ended run closes the program once its ending has played.
        engine.AddHook(engine::FramePhase::Render, [this, &engine] {
            if (referee->Tick(engine.time().unscaledTime)) engine.Quit();
        });
        return true;
    }
};

std::optional<int> PlayInWindow(const WindowSongOptions& options,
                                const tidemark::WindowRunOptions& window, std::ostream& err) {
    SongSetup setup{options, {}, nullptr, std::nullopt, {}, nullptr};
    if (options.autoplay) {
        auto mode = AutoplayMode::Parse(*options.autoplay);
        if (!mode) {
            err << "tidemark: " << mode.error() << '\n';
            return exit_code::kBadInput;
        }
        setup.bot = mode.value();
    }
    auto library = LoadContentLibrary(FindAssetsDirectory());
    if (!library) return exit_code::kRunFailed;
    setup.library = std::move(library).value();
    auto song = ChooseSong(setup.library->catalogue, options.song);
    if (!song) {
        err << "tidemark: " << song.error() << '\n';
        return exit_code::kBadInput;
    }
    setup.song = std::move(song).value();
    // std::function needs a copyable target and SongSetup holds a unique_ptr, so it is passed by
    // reference. The render hook keeps its `this`, so `setup` has to stay alive until RunWindow
    // returns.
    return tidemark::RunWindow(window, std::ref(setup), err);
}

}  // namespace

std::optional<int> RunWindowSong(const WindowSongOptions& options,
                                 const tidemark::WindowRunOptions& window, std::ostream& err) {
    auto dataDir = engine::OpenDataDirectory(options.dataDir);
    if (!dataDir) return exit_code::kRunFailed;
    if (!engine::Preferences::Open(dataDir.value())) return exit_code::kRunFailed;
    const std::optional<int> result = PlayInWindow(options, window, err);
    // Progress that cannot be stored at quit is lost: the run failed, whatever it did.
    if (!engine::Preferences::Close() && result == exit_code::kSuccess)
        return exit_code::kRunFailed;
    // A run that had already failed, or a window that never opened, keeps its own result even when
    // closing the preferences fails too.
    return result;
}
