/*
 * Sends a parsed CommandLine to the code that carries it out and hands back the exit code. The
 * content commands are called directly; the rest goes through Play, which picks between the
 * headless game, a window and the headless demo. The demo is the fallback: it runs for --headless
 * without bot or flow, and when there is no display or no window came up. An empty optional from
 * RunInWindow means that last case, while from CheckSong it means the song is fine.
 */
#include "app/cli/run_command.h"

#include "app/commands/analyze_command.h"
#include "app/commands/notes_command.h"
#include "app/demo/headless_demo.h"
#include "app/exit_codes.h"
#include "app/game/assets_directory.h"
#include "app/run/song_choice.h"
#include "app/window/sandbox_scene.h"
#include "app/window/window_game.h"
#include "scenes/demo/visitors_demo_scene.h"

#include <cstdlib>

namespace {

constexpr double kDemoSeconds = 6.0;

// A variable that is set but empty counts as unset; one of the two is enough.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// A song the catalogue does not have is a bad value, told before anything opens. Nothing when
// the song is known (or none was asked for), else the exit code.
std::optional<int> CheckSong(const CommandLine& line, std::ostream& err) {
    const std::string& song = line.songRun.song;
    if (song.empty()) return std::nullopt;
    auto catalogue =
        ReadCatalogue(FindAssetsDirectory(line.songRun.assetsDir) / "data" / "catalogue.json");
    if (!catalogue) return exit_code::kRunFailed;  // the reader logged why
    auto chosen = ChooseSong(catalogue.value(), song);
    if (chosen) return std::nullopt;
    err << "tidemark: " << chosen.error() << '\n';
    return exit_code::kBadInput;
}

std::optional<int> RunInWindow(const CommandLine& line, std::ostream& err) {
    tidemark::WindowRunOptions window = line.window;
    // 0 stands for a run without --seconds. It cannot be mistaken for a given value, as the
    // command line refuses 0.
    window.seconds = line.seconds.value_or(0);
    if (line.demo) {
        // The command line lets through only an empty name, sandbox and visitors, so whatever is
        // not visitors is the sandbox.
        const bool visitors = *line.demo == "visitors";
        return tidemark::RunWindow(
            window,
            [visitors](engine::Engine& engine, engine::render::Window&) {
                if (visitors) {
                    visitors_demo::BuildVisitorsDemoScene(engine);
                } else {
                    tidemark::BuildSandboxScene(engine);
                }
                return true;
            },
            err);
    }
    WindowGameOptions game;
    game.song = line.songRun.song;
    // Copied only when the flag was given, so that songRun's text alone never starts the bot in a
    // window.
    if (line.autoplay) game.autoplay = line.songRun.autoplay;
    game.decision = line.songRun.decision;
    game.seed = line.songRun.seed;
    game.dataDir = line.songRun.dataDir;
    game.assetsDir = line.songRun.assetsDir;
    game.musicDirs = line.songRun.musicDirs;
    game.flow = line.songRun.flow;
    game.ads = line.songRun.ads;
    return RunWindowGame(game, window, err);
}

int RunHeadlessGame(const CommandLine& line, std::ostream& out, std::ostream& err) {
    HeadlessRunOptions run = line.songRun;
    run.seconds = line.seconds;
    return RunHeadless(run, out, err);
}

int Play(const CommandLine& line, std::ostream& out, std::ostream& err) {
    // --headless with neither bot nor flow passes both branches below and ends in the demo.
    if (line.headless && (line.autoplay || line.songRun.flow))
        return RunHeadlessGame(line, out, err);
    if (!line.headless && !HasDisplay()) {
        const char* noDisplay =
            "tidemark: no display found (DISPLAY and WAYLAND_DISPLAY are unset); ";
        // A flow's steps hold headless as well; the demo would answer for them with success.
        if (line.songRun.flow) {
            err << noDisplay << "running the flow headless instead\n";
            return RunHeadlessGame(line, out, err);
        }
        if (!line.demo) {
            // Without this check a mistyped --song would be hidden by the demo's own exit code
            // instead of ending as bad input.
            if (std::optional<int> failed = CheckSong(line, err)) return *failed;
        }
        err << noDisplay << "running the headless demo instead\n";
    } else if (!line.headless) {
        // A code means the window run took place, even if it failed; only an empty result leads on
        // to the demo.
        if (std::optional<int> code = RunInWindow(line, err)) return *code;
        err << "tidemark: running the headless demo instead\n";
    }
    return tidemark::RunHeadlessDemo(line.seconds.value_or(kDemoSeconds), out);
}

}  // namespace

int RunCommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
    switch (line.command) {
        case CommandLine::Command::Notes:
            return RunNotesCommand(line.file, line.tab, line.json, out, err);
        case CommandLine::Command::Analyze:
            return RunAnalyzeCommand(line.file, line.json, out, err);
        case CommandLine::Command::Play:
            break;
    }
    return Play(line, out, err);
}
