#pragma once
// The program's command line read into one record. A bad command line ends the program before
// anything runs, with one line on stderr: the command, the value at fault and what would be
// accepted, and exit code 2.

#include "app/run/headless_run.h"
#include "app/window/window_run.h"

#include <optional>
#include <ostream>
#include <string>
#include <variant>

struct CommandLine {
    enum class Command { Play, Notes, Analyze };
    Command command = Command::Play;

    // Play: a window (the song, or a demo scene with --demo), or --headless: the bot's song run
    // with --autoplay, else the demo.
    bool headless = false;
    std::optional<std::string> demo;  // --demo: the scene's name, empty for the sandbox
    bool autoplay = false;            // --autoplay was given; its mode is songRun.autoplay
    bool verbose = false;
    std::optional<double> seconds;
    tidemark::WindowRunOptions window;
    HeadlessRunOptions songRun;  // also the song, seed, death decision and data directory of a
                                 // window run

    // notes and analyze
    std::string file;
    std::string tab = "Easy";
    bool json = false;
};

// The command line, or the exit code to end with at once: 0 after --help (printed to `out`), 2
// after a bad command line (the reason on `err`).
std::variant<CommandLine, int> ReadCommandLine(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err);
