// tidemark: the game, its headless runs and its content commands.

#include "app/commands/analyze_command.h"
#include "app/commands/notes_command.h"
#include "app/demo/headless_demo.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tidemark: bat paint drops onto a canvas in time with the music."};
    app.require_subcommand(0, 1);

    bool headless = false;
    double seconds = 6.0;
    app.add_flag("--headless", headless,
                 "Run without a window or sound device, on a virtual clock");
    app.add_option("--seconds", seconds, "Seconds of run time before the program ends")
        ->check(CLI::PositiveNumber);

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

    CLI11_PARSE(app, argc, argv);

    if (notes->parsed())
        return RunNotesCommand(notesFile, notesTab, notesJson, std::cout, std::cerr);
    if (analyze->parsed()) return RunAnalyzeCommand(analyzeFile, analyzeJson, std::cout, std::cerr);

    if (!headless && !HasDisplay()) {
        std::cerr << "tidemark: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "running the headless demo instead\n";
    }
    return tidemark::RunHeadlessDemo(seconds, std::cout);
}
