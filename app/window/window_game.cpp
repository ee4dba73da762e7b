#include "app/window/window_game.h"

#include "app/exit_codes.h"
#include "app/game/assets_directory.h"
#include "app/game/game_launch.h"
#include "app/game/game_start.h"
#include "gameplay/audio/song_audio_output.h"
#include "gameplay/settings/player_settings.h"
#include "platform/audio/output_device.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/render/window.h"
#include "scenes/screens/screen_parts.h"

#include <future>

namespace {

struct GameSetup {
    const WindowGameOptions& options;
    GameLaunch launch;
    std::optional<AutoplayMode> bot;
    // The screens' icons, drawn on another thread while the window and its renderer open.
    std::future<screen_parts::ScreenIcons> icons;
    // Taken when the flow ends: the engine and its driver are gone once the window has closed.
    std::optional<FlowDriver::Failure> failure;

    bool operator()(engine::Engine& engine, engine::render::Window& window) {
        engine::Random::InitState(options.seed);
        screen_parts::KeepIcons(engine, icons.get());
        StartGame(engine, launch.library, launch.bootstrap,
                  OwnSongPlacesFor(options.musicDirs, options.dataDir));
        if (!options.flow && !bot) return true;
        GameFlow flow = WatchGame(engine);
        flow.driver.seed = options.seed;
        flow.driver.pressKey = [&window](engine::KeyCode key, bool down) {
            window.PressKey(key, down);
        };
        flow.driver.finished = [this, &engine, &driver = flow.driver] {
            failure = driver.failure();
            // A flow's steps end the program; a bot's song leaves its ending and the result on
            // screen for whoever watches, until Esc, the close button or --seconds.
            if (options.flow || failure) engine.Quit();
        };
        if (options.flow) {
            flow.driver.RunSteps(*options.flow);
        } else {
            flow.driver.RunSong(*bot, options.decision);
        }
        return true;
    }
};

// The player's display settings, as stored; a size on the command line wins over the stored one.
tidemark::WindowRunOptions WithPlayerSettings(tidemark::WindowRunOptions window) {
    if (!window.sizeGiven) {
        const player_settings::WindowSize size = player_settings::Window();
        window.width = size.width;
        window.height = size.height;
    }
    window.fullscreen = player_settings::Fullscreen();
    window.vsync = player_settings::VSync();
    window.frameCap = player_settings::FrameCap();
    return window;
}

// Opening the sound card takes a tenth of a second where there is none to find; nothing sounds
// before the first frame, and a song's audio starts seconds after the first touch.
void OpenSound(engine::Engine& engine) {
    auto& output = engine.GetSubsystem<SongAudioOutput>();
    output.UseDevice(engine::audio::OpenOutputDevice(output.mixer()));
}

int Play(GameSetup& setup, const tidemark::WindowRunOptions& given, std::ostream& err,
         bool& opened) {
    const tidemark::WindowRunOptions window = WithPlayerSettings(given);
    const std::optional<int> code = tidemark::RunWindow(window, std::ref(setup), err, OpenSound);
    opened = code.has_value();
    if (setup.failure) {
        err << "tidemark: " << setup.failure->message << '\n';
        return setup.failure->exitCode;
    }
    return code.value_or(exit_code::kSuccess);
}

}  // namespace

std::optional<int> RunWindowGame(const WindowGameOptions& options,
                                 const tidemark::WindowRunOptions& window, std::ostream& err) {
    std::optional<AutoplayMode> bot;
    if (options.autoplay) {
        auto mode = AutoplayMode::Parse(*options.autoplay);
        if (!mode) {
            err << "tidemark: " << mode.error() << '\n';
            return exit_code::kBadInput;
        }
        bot = mode.value();
    }
    // Read before anything opens: a bad song or assets folder leaves the data directory alone.
    auto launch = PrepareLaunch(FindAssetsDirectory(options.assetsDir), options.song,
                                bot.has_value(), options.ads, err);
    if (const int* code = std::get_if<int>(&launch)) return *code;
    GameSetup setup{options, std::move(std::get<GameLaunch>(launch)), bot,
                    std::async(std::launch::async, screen_parts::DrawIcons), std::nullopt};
    bool opened = true;
    const int code =
        WithPreferenceStore(options.dataDir, [&] { return Play(setup, window, err, opened); });
    if (!opened) return std::nullopt;
    return code;
}
