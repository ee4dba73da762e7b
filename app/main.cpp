// tidemark: the game, its headless runs and its content commands.

#include "app/commands/analyze_command.h"
#include "app/commands/notes_command.h"
#include "app/demo/headless_demo.h"
#include "app/run/headless_run.h"
#include "app/window/sandbox_scene.h"
#include "app/window/window_run.h"
#include "app/window/window_song.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <tuple>
#include <utility>
#include <iostream>

namespace {

// Either variable is enough, and one that is set but empty counts as absent.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

// Declares the options, parses once, then takes one path: a subcommand, the headless song
// (--headless with --autoplay), the window, or the headless demo. The demo is also the fallback
// when there is no display or the window path returns no exit code. Options that a path does not
// read are accepted without effect there: --report, for example, is used only by the headless
// song.
int main(int argc, char** argv) {
    CLI::App app{"Tidemark: bat paint drops onto a canvas in time with the music."};
    app.require_subcommand(0, 1);

    bool headless = false;
    // This default serves the headless demo. The song and window paths take the value only when
    // --seconds was given and otherwise keep the defaults of their own options.
    double seconds = 6.0;
    app.add_flag("--headless", headless,
                 "Run without a window or sound device, on a virtual clock");
    CLI::Option* secondsOption =
        app.add_option("--seconds", seconds, "Seconds of run time before the program ends")
            ->check(CLI::PositiveNumber);

    tidemark::WindowRunOptions window;
    bool demo = false;
    app.add_flag("--demo", demo, "Open the sandbox scene that shows everything the renderer draws");
    app.add_option("--screenshot", window.screenshotFile, "Write a PNG of the last frame at exit");
    app.add_option("--screenshot-at", window.screenshotAt,
                   "Seconds of run time to capture, as a list: 5,18");
    app.add_option("--screenshot-dir", window.screenshotDir,
                   "Where --screenshot-at writes T.png (default: the current directory)");
    app.add_flag("--debug-keys", window.debugKeys, "Let the game's debug shortcut keys answer");
    // CLI11 fills one pair from two values, so the size starts from the window's defaults here and
    // is copied back with std::tie before the window opens.
    std::pair<int, int> windowSize{window.width, window.height};
    app.add_option("--window-size", windowSize, "Window width and height in pixels: 1280 720")
        ->check(CLI::PositiveNumber);

    // Also receives --song and --seed for the window path, which copies them from here.
    HeadlessRunOptions songRun;
    std::string autoplay;
    bool continueRun = false, declineRun = false;
    std::string reportFile, dataDir;
    // The braces give the flag a default: a bare --autoplay stores "perfect", --autoplay=miss
    // stores "miss". Later code asks the option's count, not the text, whether it was given.
    CLI::Option* autoplayOption = app.add_flag(
        "--autoplay{perfect}", autoplay,
        "With --headless: the bot plays a song (perfect, miss or sloppy:P)");
    app.add_option("--song", songRun.song, "Song to play: its catalogue name or id (default: the first)");
    CLI::Option* continueOption =
        app.add_flag("--continue", continueRun, "Continue after the first death (as if the video was watched)");
    // Declining is already what a false `continueRun` means; the flag lets a script say so, and
    // using it together with --continue is a parse error.
    app.add_flag("--decline", declineRun, "Decline the continue after the first death (the default)")
        ->excludes(continueOption);
    app.add_option("--seed", songRun.seed, "Seed of the run's random choices");
    CLI::Option* fpsOption = app.add_option("--fps", songRun.framesPerSecond,
                                            "Frames per second of the virtual clock (default 60)")
                                 ->check(CLI::Range(1.0, 1000.0));
    std::string frameMs;
    CLI::Option* frameMsOption =
        app.add_option("--frame-ms", frameMs,
                       "With --headless, instead of --fps: each frame lasts MIN-MAX ms (by --seed)")
            ->check([](const std::string& text) {
                // CLI11 takes an empty string from a check as a pass and any other as the error
                // message, so a bad range is refused during parsing.
                auto range = FrameRange::Parse(text);
                return range ? std::string() : range.error();
            })
            ->excludes(fpsOption);
    app.add_option("--report", reportFile, "Write the run's JSON report here instead of stdout");
    app.add_option("--data-dir", dataDir, "Where the preference store lives");

    std::string notesFile, notesTab = "Easy";
    bool notesJson = false;
    CLI::App* notes = app.add_subcommand("notes", "Print the note timeline of a note file");
    notes->add_option("FILE", notesFile, "Note file (.bin, a Standard MIDI File)")->required();
    notes->add_option("--tab", notesTab, "Difficulty tab: SupperEasy, Easy, Medium, Hard, Expert");
    notes->add_flag("--json", notesJson, "Print JSON");

    std::string analyzeFile;
    bool analyzeJson = false;
    CLI::App* analyze = app.add_subcommand("analyze", "Print the analysis tracks of an audio file");
    analyze->add_option("FILE", analyzeFile, "Audio file (mp3, wav, flac, ogg, opus)")->required();
    analyze->add_flag("--json", analyzeJson, "Print JSON");

    // The macro returns from main on --help or a parse error, so the code below sees only values
    // that passed their checks.
    CLI11_PARSE(app, argc, argv);

    // Subcommands are handled before the run options and need no display.
    if (notes->parsed())
        return RunNotesCommand(notesFile, notesTab, notesJson, std::cout, std::cerr);
    if (analyze->parsed()) return RunAnalyzeCommand(analyzeFile, analyzeJson, std::cout, std::cerr);

    if (headless && autoplayOption->count() > 0) {
        songRun.autoplay = autoplay;
        if (secondsOption->count() > 0) songRun.seconds = seconds;
        // The text has already been parsed once by the option's check, so value() has a range to
        // return.
        if (frameMsOption->count() > 0) songRun.frameMs = FrameRange::Parse(frameMs).value();
        songRun.decision = continueRun ? DeathDecision::Continue : DeathDecision::Decline;
        if (!reportFile.empty()) songRun.report = reportFile;
        if (!dataDir.empty()) songRun.dataDir = dataDir;
        return RunHeadlessSong(songRun, std::cout);
    }
    if (!headless && !HasDisplay()) {
        std::cerr << "tidemark: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "running the headless demo instead\n";
    } else if (!headless) {
        if (secondsOption->count() > 0) window.seconds = seconds;
        std::tie(window.width, window.height) = windowSize;
        // Stays empty when the window path gives no code, which leads to the demo below. The
        // optional is tested, not the number, so a code of 0 also ends the program.
        std::optional<int> code;
        if (demo) {
            code = tidemark::RunWindow(
                window,
                [](engine::Engine& engine) {
                    tidemark::BuildSandboxScene(engine);
                    return true;
                },
                std::cerr);
        } else {
            WindowSongOptions play;
            play.song = songRun.song;
            if (autoplayOption->count() > 0) play.autoplay = autoplay;
            play.decision = continueRun ? DeathDecision::Continue : DeathDecision::Decline;
            play.seed = songRun.seed;
            if (!dataDir.empty()) play.dataDir = dataDir;
            code = RunWindowSong(play, window, std::cerr);
        }
        if (code) return *code;
        std::cerr << "tidemark: running the headless demo instead\n";
    }
    // Reached with --headless but no --autoplay, without a display, or after the window path gave
    // no code; `seconds` is 6 here unless --seconds changed it.
    return tidemark::RunHeadlessDemo(seconds, std::cout);
}
