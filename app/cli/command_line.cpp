/*
 * Turns argv into one CommandLine record, or into the exit code to stop with. ReadCommandLine
 * registers the play options on the CLI11 app and the two content commands as subcommands; their
 * callbacks write through references into the record while app.parse runs. A text that a reader
 * passed to AddRead refuses is thrown as a CLI::ValidationError and ends the line there. What
 * depends on several options together waits until the parse is over: CheckPlay settles autoplay,
 * then MissingNeed looks for options the chosen mode would not use. TIDEMARK_ADS is consulted
 * last, when --ads was not given.
 */
#include "app/cli/command_line.h"

#include "platform/sdk/remote_config.h"

#include "app/cli/ads_setting.h"
#include "app/cli/bad_value.h"
#include "app/cli/number_text.h"
#include "app/exit_codes.h"
#include "app/flow/flow_steps.h"
#include "app/run/autoplay_bot.h"
#include "app/window/screenshot_schedule.h"
#include "platform/engine/log.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

namespace {

// The lower end is excluded, so 0 is refused while 0.5 and 86400 are accepted.
constexpr cli::NumberRange kSecondsRange{0, 24 * 60 * 60, false};  // a day of run time at most
constexpr cli::NumberRange kFramesPerSecondRange{1, 1000};
constexpr std::uint64_t kMaxWindowSide = 16384;  // beyond any display and most GL limits

// The exit code table comes from exit_code::kTable, so this footer and those of notes and analyze
// show the same one. The step names and modes in the text are plain words that nothing ties to the
// parsers; a change there has to be repeated here.
const std::string kFooter = std::string(R"(Playing:
  Drag the mouse (or a finger) to swing the paddle; the first press starts the run.
  Esc pauses a run (so does leaving its window) and leaves elsewhere; F11 toggles
  fullscreen. --autoplay lets the bot play, in the window as well as with --headless.
  The settings (on the home screen) keep volumes, timing offsets and their calibration, the
  window's size, fullscreen, vsync, a frame cap and reduced flashes.

Flows:
  --flow STEPS taps through the screens as a player would, headless on the virtual clock or in
  the window; each step waits until the screens are settled, then acts. STEPS, comma-separated:
    tap:NAME      press the control whose object name or shown text is NAME (any case): a
                  song row by its song's name, continue, decline, home, restart, settings, ...
    play[:MODE]   the bot (perfect, miss, sloppy:P; keys or pad: perfect with key or gamepad
                  events only) plays the run until it dies or ends
    wait:S        let S seconds pass;  key:NAME  press a key (Escape, F11, ...)
    expect:STATE  the current state is STATE (a state class: StateHome, StatePlay, ...)
    drag:DY       press the middle and drag DY pixels up (negative: down the gallery)
    monkey:N      N random actions (drawn with --seed) among the visible controls, drags over
                  the gallery and lists and Esc in a run; the sloppy bot plays the runs that
                  start. It fails when settled screens offer no control for 10 s outside a
                  run, or when earned stars, paintings, songs, skins or gold are lost other
                  than by the reset, the day tick or a purchase
  A step that does not hold ends the program with exit code 3. Headless, the report (JSON:
  transitions, state, events, prefs, runs) goes to stdout and to --report FILE. --ads MODE sets
  what every rewarded video ends in.

Logs:
  Debug lines go to tidemark.log in the data directory (kept to about 4 MB) and to the terminal
  only with --verbose or TIDEMARK_LOG=debug; warnings and errors go to stderr. Reports and
  --json output go to stdout alone.

Environment:
  TIDEMARK_DATA_DIR    the data directory when --data-dir is not given
  TIDEMARK_ASSETS_DIR  where the built-in songs and paintings are
  TIDEMARK_LOG=debug   debug lines on the terminal too

)") + exit_code::kTable;

// Puts the values of one option back into one text: "1280" and "0" give "1280 0", and a single
// empty value gives an empty text.
std::string Joined(const CLI::results_t& values) {
    std::string text;
    for (const std::string& value : values)
        text += (text.empty() ? "" : " ") + value;
    return text;
}

// An option whose text `read` turns into its target; `read` returns what would be accepted
// when the text does not fit, and the command line ends there.
template <class Read>
CLI::Option* AddRead(CLI::App& app, const std::string& name, const std::string& help, Read read) {
    // `name` and `read` are copied into the callback because it runs later, inside app.parse.
    // Whatever `read` holds by reference has to live until then.
    return app.add_option(
        name,
        [name, read](const CLI::results_t& values) {
            if (std::optional<std::string> expected = read(values)) {
                // The exception type matters: ReadCommandLine leaves out its pointer to --help for
                // a ValidationError, since this message is complete: `--window-size "1280 0":
                // expected a width and a height from 1 to 16384 pixels`.
                throw CLI::ValidationError(cli::BadValue(name, Joined(values), *expected));
            }
            return true;
        },
        help);
}

// `target` is held by reference and assigned only after ParseNumber accepted the text, so a
// refused value leaves it as it was. It may be a std::optional<double>, like line.seconds, which
// then stays empty when the option is not given.
template <class Target>
CLI::Option* AddNumber(CLI::App& app, const std::string& name, Target& target,
                       const cli::NumberRange& range, const std::string& help) {
    return AddRead(app, name, help,
                   [&target, range](const CLI::results_t& values) -> std::optional<std::string> {
                       auto number = cli::ParseNumber(values.at(0), range);
                       if (!number) return number.error();
                       target = number.value();
                       return std::nullopt;
                   });
}

// Accepts the full unsigned 64-bit range. It uses ParseWholeNumber and not AddNumber because a
// double cannot hold every whole number above 2^53, so a large seed could change silently.
void AddSeed(CLI::App& app, std::uint64_t& seed) {
    AddRead(app, "--seed", "Seed of the run's random choices: a whole number (default 1)",
            [&seed](const CLI::results_t& values) -> std::optional<std::string> {
                auto number = cli::ParseWholeNumber(values.at(0), 0,
                                                    std::numeric_limits<std::uint64_t>::max());
                if (!number) return number.error();
                seed = number.value();
                return std::nullopt;
            })
        ->type_name("N");
}

// Both sides are parsed before either is stored, so `1280 0` changes nothing in `window`. Reading
// values.at(1) relies on type_size(2), which makes CLI11 collect two values for the option.
void AddWindowSize(CLI::App& app, tidemark::WindowRunOptions& window) {
    AddRead(app, "--window-size", "Window width and height in pixels: 1280 720",
            [&window](const CLI::results_t& values) -> std::optional<std::string> {
                auto width = cli::ParseWholeNumber(values.at(0), 1, kMaxWindowSide);
                auto height = cli::ParseWholeNumber(values.at(1), 1, kMaxWindowSide);
                if (!width || !height) {
                    return "expected a width and a height from 1 to " +
                           std::to_string(kMaxWindowSide) + " pixels";
                }
                // The casts lose nothing, as both numbers lie between 1 and kMaxWindowSide.
                window.width = static_cast<int>(width.value());
                window.height = static_cast<int>(height.value());
                window.sizeGiven = true;
                return std::nullopt;
            })
        ->type_size(2)
        ->type_name("WIDTH HEIGHT");
}

void AddScreenshotMoments(CLI::App& app, tidemark::WindowRunOptions& window) {
    AddRead(app, "--screenshot-at", "Seconds of run time to capture, as a list: 5,18",
            [&window](const CLI::results_t& values) -> std::optional<std::string> {
                // The parse is only an early check: the text is kept, not the schedule, so whoever
                // uses screenshotAt has to parse it again.
                if (!tidemark::ScreenshotSchedule::Parse(values.at(0))) {
                    return "expected a list of seconds like 5,18";
                }
                window.screenshotAt = values.at(0);
                return std::nullopt;
            })
        ->type_name("LIST");
}

// `fps` must be the option already registered for --fps: excludes makes CLI11 refuse a line with
// both, as one fixes the frame length and the other draws it.
void AddFrameLengths(CLI::App& app, HeadlessRunOptions& run, CLI::Option* fps) {
    AddRead(app, "--frame-ms",
            "With --headless, instead of --fps: each frame lasts MIN-MAX ms, drawn with --seed, "
            "like a loaded machine",
            [&run](const CLI::results_t& values) -> std::optional<std::string> {
                auto range = FrameRange::Parse(values.at(0));
                if (!range) return range.error();
                run.frameMs = range.value();
                return std::nullopt;
            })
        ->type_name("MIN-MAX")
        ->excludes(fps);
}

// The steps are parsed in full here, so a mistyped one is told before anything runs. A set
// run.flow is also the sign, for MissingNeed and for Play, that a flow was asked for.
CLI::Option* AddFlow(CLI::App& app, HeadlessRunOptions& run) {
    return AddRead(app, "--flow", "Tap through the screens as a player would (see Flows below)",
                   [&run](const CLI::results_t& values) -> std::optional<std::string> {
                       auto steps = ParseFlowSteps(values.at(0));
                       if (!steps) return steps.error();
                       run.flow = std::move(steps).value();
                       return std::nullopt;
                   })
        ->type_name("STEPS");
}

CLI::Option* AddVideoAds(CLI::App& app, HeadlessRunOptions& run) {
    return AddRead(app, "--ads",
                   "What every rewarded video ends in: watch (the default: the sponsor card "
                   "counts down, its close control ends it early), reward, close, unavailable "
                   "or fail",
                   [&run](const CLI::results_t& values) -> std::optional<std::string> {
                       auto mode = Kivomar::HarborSDK::ParseVideoAdsMode(values.at(0));
                       if (!mode) return "expected watch, reward, close, unavailable or fail";
                       run.ads = *mode;
                       return std::nullopt;
                   })
        ->type_name("MODE");
}

// The order of registration is partly fixed: excludes needs the other option's pointer, so --demo,
// --autoplay, --continue and --decline come before AddFlow, and --fps before AddFrameLengths.
void AddPlayOptions(CLI::App& app, CommandLine& line) {
    app.add_option_function<std::string>(
        "--remote-config",
        [](const std::string& source) {
            // The fetch comes a second into the home screen; a mistyped name is said at once.
            std::string path = source;
            if (path.starts_with("file://")) path.erase(0, 7);
            // A source that still holds :// has another scheme and is not looked up on disk. The
            // error code keeps exists from throwing, so a path that cannot be examined only costs
            // the warning.
            std::error_code error;
            if (path.find("://") == std::string::npos && !std::filesystem::exists(path, error))
                engine::LogWarning("--remote-config " + source + ": no such file");
            engine::sdk::RemoteConfig::SetSource(source);
        },
        "The remote configuration's source: a JSON file or a file:// URL");
    app.add_flag("--headless", line.headless,
                 "Run without a window or sound device, on a virtual clock");
    AddNumber(app, "--seconds", line.seconds, kSecondsRange,
              "Seconds of run time before the program ends")
        ->type_name("SECONDS");
    CLI::Option* demo =
        AddRead(app, "--demo",
                "Open a demo scene: sandbox (the default: everything the renderer draws) or "
                "visitors (the gallery's walking and dancing people)",
                [&line](const CLI::results_t& values) -> std::optional<std::string> {
                    // A bare --demo arrives as an empty text, because expected(0, 1) makes the
                    // value optional. It is stored all the same: line.demo being set says that a
                    // demo was asked for.
                    const std::string scene = Joined(values);
                    if (scene != "" && scene != "sandbox" && scene != "visitors")
                        return "expected sandbox or visitors";
                    line.demo = scene;
                    return std::nullopt;
                })
            ->expected(0, 1)
            ->type_name("[SCENE]");
    app.add_option("--screenshot", line.window.screenshotFile,
                   "Write a PNG of the last frame at exit")
        ->type_name("FILE");
    AddScreenshotMoments(app, line.window);
    app.add_option("--screenshot-dir", line.window.screenshotDir,
                   "Where --screenshot-at writes T.png (default: the current directory)")
        ->type_name("DIR");
    app.add_flag("--debug-keys", line.window.debugKeys,
                 "Let the game's debug shortcut keys answer");
    AddWindowSize(app, line.window);

    HeadlessRunOptions& run = line.songRun;
    // The {perfect} is CLI11's way to give a flag the value it takes when none is typed:
    // --autoplay stores perfect, --autoplay=miss stores miss. The text is checked later, in
    // CheckPlay.
    CLI::Option* autoplay =
        app.add_flag("--autoplay{perfect}", run.autoplay,
                     "The bot plays, in the window or with --headless: perfect, miss, sloppy:P "
                     "(a share P of the drops passes), or keys or pad (perfect, with key or "
                     "gamepad events only)");
    app.add_option("--song", run.song,
                   "Song to play: its catalogue name or id, in any case (default: the first)")
        ->type_name("NAME");
    // Both flags write run.decision, so --decline excludes this one; otherwise the outcome would
    // depend on which callback ran last.
    CLI::Option* continueOption = app.add_flag_callback(
        "--continue", [&run] { run.decision = DeathDecision::Continue; },
        "Continue after the first death (as if the video was watched)");
    CLI::Option* declineOption =
        app.add_flag_callback(
               "--decline", [&run] { run.decision = DeathDecision::Decline; },
               "Decline the continue after the first death (the default)")
            ->excludes(continueOption);
    AddFlow(app, run)
        ->excludes(autoplay)
        ->excludes(continueOption)
        ->excludes(declineOption)
        ->excludes(demo);
    AddVideoAds(app, run)->excludes(demo);
    AddSeed(app, run.seed);
    CLI::Option* fps =
        AddNumber(app, "--fps", run.framesPerSecond, kFramesPerSecondRange,
                  "With --headless: frames per second of the virtual clock (default 60)")
            ->type_name("N");
    AddFrameLengths(app, run, fps);
    app.add_option_function<std::string>(
           "--report", [&run](const std::string& file) { run.report = file; },
           "With --headless: write the report here (a run's instead of stdout, a flow's too)")
        ->type_name("FILE");
    app.add_option_function<std::string>(
           "--data-dir", [&run](const std::string& directory) { run.dataDir = directory; },
           "Where the preference store and the log live")
        ->type_name("DIR");
    // This folder has to exist when the line is read, unlike a --music-dir, which is kept with a
    // warning when it is missing.
    app.add_option_function<std::string>(
           "--assets-dir", [&run](const std::string& directory) { run.assetsDir = directory; },
           "Where the built-in songs and paintings are (default: share/tidemark/assets of the "
           "installed game, else the source tree's)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    // The function is handed every occurrence at once: a one-value callback sees only the first.
    app.add_option_function<std::vector<std::string>>(
           "--music-dir",
           [&run](const std::vector<std::string>& directories) {
               for (const std::string& directory : directories) {
                   // Not an error: a drive may be mounted later, and the scan looks again then.
                   std::error_code error;
                   if (!std::filesystem::is_directory(directory, error))
                       engine::LogWarning("--music-dir " + directory + ": no such folder (yet)");
               }
               run.musicDirs.assign(directories.begin(), directories.end());
           },
           "Also search this folder for your own songs (repeatable)")
        ->type_name("DIR")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_flag("--verbose", line.verbose, "Debug lines on the terminal too");
}

// notes and analyze write to the same line.file and line.json, which works because
// require_subcommand(0, 1) lets at most one of them onto a line. The tab name is not checked here;
// RunNotesCommand refuses an unknown one.
CLI::App* AddNotes(CLI::App& app, CommandLine& line) {
    CLI::App* notes = app.add_subcommand("notes", "Print the note timeline of a note file");
    notes->add_option("FILE", line.file, "Note file (.bin, a Standard MIDI File)")->required();
    notes->add_option("--tab", line.tab,
                      "Difficulty tab: SupperEasy, Easy, Medium, Hard, Expert (default Easy)");
    notes->add_flag("--json", line.json, "Print JSON");
    notes->footer(exit_code::kTable);
    return notes;
}

CLI::App* AddAnalyze(CLI::App& app, CommandLine& line) {
    CLI::App* analyze = app.add_subcommand("analyze", "Print the analysis tracks of an audio file");
    analyze->add_option("FILE", line.file, "Audio file (mp3, wav, flac, ogg, opus)")->required();
    analyze->add_flag("--json", line.json, "Print JSON");
    analyze->footer(exit_code::kTable);
    return analyze;
}

// What an option needs of the others to mean anything; without it the option would be quietly
// ignored and the program would do something else than asked.
enum class Needs { HeadlessGame, PlayerWhenHeadless, Window };

// `option` must be spelled as registered, dashes included: MissingNeed looks it up with
// get_option, which throws for an unknown name.
struct OptionNeed {
    const char* option;
    Needs needs;
};

// An option that means something in one mode only needs a row here, or the other modes accept and
// ignore it. When several rows fail, the first in this order is reported, whatever the order on
// the command line.
constexpr OptionNeed kOptionNeeds[] = {
    {"--report", Needs::HeadlessGame},
    {"--fps", Needs::HeadlessGame},
    {"--frame-ms", Needs::HeadlessGame},
    {"--song", Needs::PlayerWhenHeadless},
    {"--seed", Needs::PlayerWhenHeadless},
    {"--continue", Needs::PlayerWhenHeadless},
    {"--decline", Needs::PlayerWhenHeadless},
    {"--ads", Needs::PlayerWhenHeadless},
    {"--music-dir", Needs::PlayerWhenHeadless},
    {"--demo", Needs::Window},
    {"--screenshot", Needs::Window},
    {"--screenshot-at", Needs::Window},
    {"--screenshot-dir", Needs::Window},
    {"--window-size", Needs::Window},
    {"--debug-keys", Needs::Window},
};

// `--song "Orbix"`, or `--continue` for a flag.
std::string AsGiven(const CLI::Option& option) {
    // A flag has an expected maximum of 0, but CLI11 still records a result such as true for it,
    // which would show up as `--continue "true"`.
    const std::string value = option.get_expected_max() == 0 ? "" : Joined(option.results());
    return option.get_name() + (value.empty() ? "" : " \"" + value + "\"");
}

// Reads line.autoplay, so CheckPlay has to set that first. `--fps 30 --autoplay` fails for want of
// --headless, `--headless --song X` because nobody would play, and `--headless --autoplay
// --window-size 800 600` because no window opens.
std::optional<std::string> MissingNeed(const CLI::App& app, const CommandLine& line) {
    // The bot plays, or a flow's play steps let it.
    const bool plays = line.autoplay || line.songRun.flow;
    for (const OptionNeed& need : kOptionNeeds) {
        const CLI::Option& option = *app.get_option(need.option);
        if (option.count() == 0) continue;
        switch (need.needs) {
            case Needs::HeadlessGame:
                if (!line.headless || !plays) {
                    return AsGiven(option) +
                           ": only a headless run of the bot or of a flow takes it; add "
                           "--headless --autoplay or --headless --flow STEPS";
                }
                break;
            case Needs::PlayerWhenHeadless:
                // In a window a person can play, so these options need nothing more there.
                if (line.headless && !plays) {
                    return AsGiven(option) +
                           ": a headless run has no player; add "
                           "--autoplay[=perfect|miss|sloppy:P] so the bot plays";
                }
                break;
            case Needs::Window:
                if (line.headless) {
                    return AsGiven(option) +
                           ": a headless run has no window; leave out "
                           "--headless";
                }
                break;
        }
    }
    return std::nullopt;
}

// Checks that need the whole command line; the reason when it does not hold together.
std::optional<std::string> CheckPlay(const CLI::App& app, CommandLine& line) {
    // The count, not the text in songRun.autoplay, tells whether the flag was given. MissingNeed
    // and later RunInWindow and Play go by this field.
    line.autoplay = app.count("--autoplay") > 0;
    if (line.autoplay) {
        // Parsed only to check the text; the resulting mode is dropped and songRun.autoplay stays
        // a string.
        if (auto mode = AutoplayMode::Parse(line.songRun.autoplay); !mode) return mode.error();
    }
    return MissingNeed(app, line);
}

// "tidemark", or the subcommand whose part of the line was being read.
std::string CommandName(const CLI::App& app, const CLI::App& notes, const CLI::App& analyze) {
    // parsed() is true as soon as the parser has entered the subcommand, so this also works after
    // a parse that threw halfway: `tidemark notes` without a file is reported under notes.
    if (notes.parsed()) return "notes";
    if (analyze.parsed()) return "analyze";
    return app.get_name();
}

}  // namespace

std::variant<CommandLine, int> ReadCommandLine(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err) {
    // Declared before `app` because the option callbacks hold references into it; it must stay in
    // place until the parse is over.
    CommandLine line;
    CLI::App app{"Tidemark: bat paint drops onto a canvas in time with the music.", "tidemark"};
    app.require_subcommand(0, 1);
    app.footer(kFooter);
    app.set_version_flag("--version", std::string("tidemark ") + TIDEMARK_VERSION,
                         "Print the version and exit");
    AddPlayOptions(app, line);
    CLI::App* notes = AddNotes(app, line);
    CLI::App* analyze = AddAnalyze(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive as exceptions too, carrying CLI11's success code. app.exit
        // prints their text to `out`.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            app.exit(error, out, err);
            return exit_code::kSuccess;
        }
        const std::string command = CommandName(app, *notes, *analyze);
        err << command << ": " << error.what();
        // Our own checks say what would be accepted; the library's point at the options.
        if (dynamic_cast<const CLI::ValidationError*>(&error) == nullptr) {
            err << " (see " << (command == "tidemark" ? "" : "tidemark ") << command << " --help)";
        }
        err << '\n';
        // CLI11 has separate exit codes for its kinds of error; they are folded into the one that
        // the table documents.
        return exit_code::kBadInput;
    }
    // The subcommands are settled first, so the table of needs is not applied to them. CheckPlay
    // runs inside its condition and also fills line.autoplay.
    if (notes->parsed()) {
        line.command = CommandLine::Command::Notes;
    } else if (analyze->parsed()) {
        line.command = CommandLine::Command::Analyze;
    } else if (std::optional<std::string> problem = CheckPlay(app, line)) {
        err << "tidemark: " << *problem << '\n';
        return exit_code::kBadInput;
    } else if (app.count("--ads") == 0) {
        // Reached only for a play line that passed its checks and has no --ads, so the option wins
        // and a bad setting causes no warning when it would not be used. getenv gives null for an
        // unset variable, which VideoAdsFromSetting accepts.
        line.songRun.ads = cli::VideoAdsFromSetting(std::getenv(cli::kAdsSettingName), err);
    }
    return line;
}
