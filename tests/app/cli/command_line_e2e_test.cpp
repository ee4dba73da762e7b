// The program end to end: its exit codes, what it prints where, and its log file.

#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The notes file that the `notes` cases read. The case asking for the "Expert" tab relies on this
// file holding just Easy.
const std::string kOrbixNotes = std::string(TIDEMARK_SOURCE_ASSETS) + "/StreamingAssets/Orbix.bin";

// A file that cannot be opened gives an empty text, not an error, so a missing log or report shows
// up as a failed search or parse in the test that wanted it.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The initial -1 lies outside the 0 to 255 that WEXITSTATUS can give, so it cannot be mistaken for
// an exit code.
struct Ran {
    int code = -1;
    std::string out;
    std::string err;
};

// Gives a test its own temporary folder and, inside it, the path of a data directory that the
// fixture names but does not create. Run sends the program's streams to files in that folder and
// copies them into the result, so a later call overwrites the files but not an earlier Ran. State
// in dataDir carries over between calls of one test; loops that need a fresh start remove it
// themselves.
class Tidemark : public ::testing::Test {
  protected:
    // Runs the program with `arguments` in a clean environment whose data directory is
    // `dataDir`; stdout goes to `stdoutFile` when given.
    Ran Run(const std::string& arguments, const std::string& environment = "",
            const std::string& stdoutFile = "") {
        const fs::path out = folder.Path() / "stdout";
        const fs::path err = folder.Path() / "stderr";
        // The shell enters the folder first, so relative paths such as missing.wav resolve there.
        // env drops the display variables and TIDEMARK_LOG, so the caller's session cannot change
        // the outcome; `environment` comes after that and can set TIDEMARK_LOG again. The paths
        // stand in single quotes and must not contain one, while `arguments` goes in as it is and
        // brings its own quotes.
        const std::string command =
            "cd '" + folder.Path().string() +
            "' && env -u DISPLAY -u WAYLAND_DISPLAY -u TIDEMARK_LOG TIDEMARK_DATA_DIR='" +
            dataDir.string() + "' " + environment + " '" TIDEMARK_BINARY "' " + arguments + " > '" +
            (stdoutFile.empty() ? out.string() : stdoutFile) + "' 2> '" + err.string() + "'";
        const int status = std::system(command.c_str());
        Ran ran;
        // The status is the shell's. It passes on the program's exit code, or 128 plus the signal
        // number when a signal ended the program; -1 is left for a shell that did not exit
        // normally.
        ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // A redirected stdout is not read back: /dev/full delivers zero bytes without end, so
        // reading it would not finish.
        ran.out = stdoutFile.empty() ? ReadAll(out) : "";
        ran.err = ReadAll(err);
        return ran;
    }

    // A mono 16-bit WAV of a quiet tone.
    fs::path ToneWav(double seconds) {
        const int rate = 8000;
        // One second gives 8000 frames, which at two bytes a frame makes 16000 bytes of samples.
        const auto frames = static_cast<std::uint32_t>(seconds * rate);
        fs::path file = folder.Path() / "tone.wav";
        std::ofstream wav(file, std::ios::binary);
        // Writes the low `bytes` bytes of the value, lowest first, as WAV requires whatever the
        // host's byte order: put(8000, 4) writes 40 1F 00 00.
        auto put = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                wav.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        wav << "RIFF";
        // The RIFF size counts what follows this field: 36 bytes of headers and the samples, so
        // 16036 for one second.
        put(36 + frames * 2, 4);
        wav << "WAVEfmt ";
        // The format block is 16 bytes long: PCM, one channel, 8000 frames and 16000 bytes a
        // second, two bytes a frame, 16 bits a sample. Rate, frame size and sample width must
        // agree with the sample loop below.
        put(16, 4);
        put(1, 2);
        put(1, 2);
        put(rate, 4);
        put(rate * 2, 4);
        put(2, 2);
        put(16, 2);
        wav << "data";
        put(frames * 2, 4);
        // A 440 Hz sine with a peak of 3000 out of 32767. Going through int16_t and then uint16_t
        // keeps the two's-complement bits of negative samples, so -1 is written as FF FF.
        for (std::uint32_t i = 0; i < frames; ++i)
            put(static_cast<std::uint16_t>(
                    static_cast<std::int16_t>(3000 * std::sin(2 * M_PI * 440.0 * i / rate))),
                2);
        // The stream is destroyed on return, which flushes and closes the file before the caller
        // hands its path to the program.
        return file;
    }

    // Must stay declared above dataDir, whose initialiser uses it: members are initialised in the
    // order of their declaration.
    engine::TemporaryDirectory folder;
    fs::path dataDir = folder.Path() / "data";
};

TEST_F(Tidemark, EveryBadValueIsOneLineNamingItAndWhatWouldBeAcceptedWithExitTwo) {
    struct Case {
        std::string arguments;
        std::string line;  // the whole stderr, or its start when it ends in "..."
    };
    // The first rows are malformed or out of range. "nan" and "inf" are texts that common number
    // parsers accept, and nan compares false with any bound; 18446744073709551616 is one above the
    // largest unsigned 64-bit value. Further rows hold options that lack a companion, such as
    // --report without a bot or a flow, or that exclude each other. The last ones cover the
    // `notes` and `analyze` subcommands, whose messages start with their own name.
    const Case cases[] = {
        {"--headless --autoplay --fps nan",
         "tidemark: --fps \"nan\": expected a number from 1 to 1000\n"},
        {"--headless --autoplay --fps inf",
         "tidemark: --fps \"inf\": expected a number from 1 to 1000\n"},
        {"--headless --seconds nan",
         "tidemark: --seconds \"nan\": expected a number above 0, up to 86400\n"},
        {"--headless --autoplay --seconds -inf",
         "tidemark: --seconds \"-inf\": expected a number above 0, up to 86400\n"},
        {"--seconds 5s", "tidemark: --seconds \"5s\": expected a number above 0, up to 86400\n"},
        {"--headless --autoplay --seed -1",
         "tidemark: --seed \"-1\": expected a whole number from 0 to 18446744073709551615\n"},
        {"--headless --autoplay --seed 18446744073709551616",
         "tidemark: --seed \"18446744073709551616\": expected a whole number from 0 to "
         "18446744073709551615\n"},
        {"--window-size 0 0",
         "tidemark: --window-size \"0 0\": expected a width and a height from 1 to 16384 "
         "pixels\n"},
        {"--window-size 1280 nan",
         "tidemark: --window-size \"1280 nan\": expected a width and a height from 1 to 16384 "
         "pixels\n"},
        {"--screenshot-at 5,nan",
         "tidemark: --screenshot-at \"5,nan\": expected a list of seconds like 5,18\n"},
        {"--autoplay=sloppy:nan",
         "tidemark: --autoplay \"sloppy:nan\": expected perfect, miss, sloppy:P with P from 0 "
         "to 1, keys or pad\n"},
        {"--headless --autoplay --song orbixx",
         "tidemark: --song \"orbixx\": expected a song's name or id (in any case): Orbix, Harbor "
         "Lights, ..."},
        {"--song 'your songs'",
         "tidemark: --song \"your songs\": expected a song's name or id (in any case): ..."},
        {"--headless --song Orbix",
         "tidemark: --song \"Orbix\": a headless run has no player; add "
         "--autoplay[=perfect|miss|sloppy:P] so the bot plays\n"},
        {"--headless --continue",
         "tidemark: --continue: a headless run has no player; add "
         "--autoplay[=perfect|miss|sloppy:P] so the bot plays\n"},
        {"--headless --report run.json",
         "tidemark: --report \"run.json\": only a headless run of the bot or of a flow takes it; "
         "add --headless --autoplay or --headless --flow STEPS\n"},
        {"--autoplay --fps 30",
         "tidemark: --fps \"30\": only a headless run of the bot or of a flow takes it; add "
         "--headless --autoplay or --headless --flow STEPS\n"},
        {"--headless --flow tap:home,jump:3",
         "tidemark: --flow \"tap:home,jump:3\": step \"jump:3\": expected tap:NAME, "
         "drag:PIXELS, play[:perfect|miss|sloppy:P|keys|pad], wait:SECONDS, key:NAME, "
         "expect:STATE, see:TEXT, unseen:TEXT or monkey:ACTIONS\n"},
        {"--flow wait:soon",
         "tidemark: --flow \"wait:soon\": step \"wait:soon\": expected a number from 0 to 86400 "
         "of seconds\n"},
        {"--headless --flow expect:StateHome --autoplay",
         "tidemark: --autoplay excludes --flow (see tidemark --help)\n"},
        {"--headless --flow expect:StateHome --ads later",
         "tidemark: --ads \"later\": expected watch, reward, close, unavailable or fail\n"},
        {"--headless --ads close",
         "tidemark: --ads \"close\": a headless run has no player; add "
         "--autoplay[=perfect|miss|sloppy:P] so the bot plays\n"},
        {"--headless --flow expect:StateHome --song nothing",
         "tidemark: --song \"nothing\": expected a song's name or id (in any case): ..."},
        {"--headless --autoplay --screenshot shot.png",
         "tidemark: --screenshot \"shot.png\": a headless run has no window; leave out "
         "--headless\n"},
        {"--continue --decline", "tidemark: --continue excludes --decline (see tidemark --help)\n"},
        {"--demo bogus", "tidemark: --demo \"bogus\": expected sandbox or visitors\n"},
        {"--window-size 1280",
         "tidemark: --window-size: 2 required WIDTH HEIGHT missing (see tidemark --help)\n"},
        {"--bogus",
         "tidemark: The following argument was not expected: --bogus (see tidemark --help)\n"},
        {"notes", "notes: FILE is required (see tidemark notes --help)\n"},
        {"notes '" + kOrbixNotes + "' --tab Expert",
         "notes: " + kOrbixNotes + ": no \"Expert\" tab; the file has Easy\n"},
        {"notes '" + kOrbixNotes + "' --tab expert",
         "notes: --tab \"expert\": expected one of SupperEasy, Easy, Medium, Hard, Expert\n"},
        {"notes missing.bin", "notes: ..."},
        {"analyze", "analyze: FILE is required (see tidemark analyze --help)\n"},
        {"analyze missing.wav", "analyze: audio file missing.wav cannot be read: ..."},
    };
    for (const Case& c : cases) {
        // Expectations do not stop the loop, so the trace is what tells which row a failure
        // belongs to.
        SCOPED_TRACE(c.arguments);
        const Ran ran = Run(c.arguments);
        EXPECT_EQ(ran.code, 2);
        EXPECT_EQ(ran.out, "");
        if (c.line.ends_with("...")) {
            // Dropping the three dots leaves the required start: "notes: ..." asks for "notes: ".
            EXPECT_TRUE(ran.err.starts_with(c.line.substr(0, c.line.size() - 3))) << ran.err;
            // The first newline must also be the last character, which rules out a second line. On
            // an empty stderr both sides would be npos and agree, but the check of the start has
            // already failed then.
            EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << "one line: " << ran.err;
        } else {
            // The whole text is compared, so an extra warning or a missing final newline fails the
            // row.
            EXPECT_EQ(ran.err, c.line);
        }
    }
}

TEST_F(Tidemark, SongNamesAreTakenInAnyCase) {
    const Ran ran = Run("--headless --autoplay --song 'harbor LIGHTS' --seconds 0.5");
    EXPECT_EQ(ran.code, 0) << ran.err;
    // The report must carry the song's own spelling, not the one typed, which shows that the name
    // was matched and then replaced.
    EXPECT_EQ(nlohmann::json::parse(ran.out).at("song"), "Harbor Lights");
}

TEST_F(Tidemark, AFlowIsHeldWithExitZeroOrFailsWithExitThreeAndReportsEitherWay) {
    struct Case {
        const char* steps;
        int code;
        const char* err;  // the start of stderr
    };
    // A first visit: the home screen waits under its overlay for the tutorial song to start.
    const Case cases[] = {
        {"expect:statehome", 0, ""},
        {"expect:StatePlay", 3, "tidemark: step 1 (expect:StatePlay): the state is StateHome"},
        {"tap:Nowhere", 3, "tidemark: step 1 (tap:Nowhere): no control named or showing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Without this, progress saved by the previous row could change where the next one starts;
        // the expected states hold for a first visit.
        fs::remove_all(dataDir);
        const fs::path report = folder.Path() / "flow.json";
        const Ran ran = Run("--headless --flow " + std::string(c.steps) + " --report '" +
                            report.string() + "'");
        EXPECT_EQ(ran.code, c.code) << ran.err;
        // An empty expected start matches any stderr, so the passing row is judged by its exit
        // code and report.
        EXPECT_TRUE(ran.err.starts_with(c.err)) << ran.err;
        const nlohmann::json printed = nlohmann::json::parse(ran.out);
        EXPECT_EQ(printed["state"], "StateHome");
        // Comparing the parsed values leaves differences in spacing or key order out of account.
        EXPECT_EQ(printed, nlohmann::json::parse(ReadAll(report))) << "stdout and the file agree";
    }
}

TEST_F(Tidemark, ASongNamedOnTheCommandLineIsPlayedThroughTheStartUp) {
    // Without --song the same expectation fails on a first visit, as the flow test above shows;
    // naming a song is what leads to StatePlay.
    const Ran ran = Run("--headless --flow expect:StatePlay --song orbix");
    EXPECT_EQ(ran.code, 0) << ran.err;
    const nlohmann::json report = nlohmann::json::parse(ran.out);
    // Stops the test on a wrong count, because indexing a const JSON array past its end is
    // undefined. Exactly two transitions also means that no home screen came in between.
    ASSERT_EQ(report["transitions"].size(), 2u);
    EXPECT_EQ(report["transitions"][0]["state"], "CustomStateInit");
    EXPECT_EQ(report["transitions"][1]["state"], "StatePlay");
}

TEST_F(Tidemark, HelpTellsTheKeysTheBotTheLogAndTheExitCodes) {
    const Ran ran = Run("--help");
    EXPECT_EQ(ran.code, 0);
    // The parts are looked for one by one, so their order and the text between them may change.
    // Those containing a newline also fix where the help breaks its lines and how it indents.
    for (const char* part :
         {"Esc pauses a run", "F11 toggles\n  fullscreen",
          "--autoplay lets the bot play, in the window", "--assets-dir DIR", "--version",
          "timing offsets and their calibration", "tidemark.log in the data directory",
          "--verbose or TIDEMARK_LOG=debug",
          "Exit codes:\n  0  success\n  1  the run or a save failed",
          "  2  bad input: a file or a value", "  3  a flow expectation failed",
          "--flow STEPS taps through the screens", "expect:STATE"}) {
        EXPECT_NE(ran.out.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(ran.err, "");
}

TEST_F(Tidemark, VersionPrintsTheProgramsNameAndVersion) {
    const Ran ran = Run("--version");
    EXPECT_EQ(ran.code, 0);
    // Equality, not a search: anything else on stdout would break scripts that read the version.
    EXPECT_EQ(ran.out, std::string("tidemark ") + TIDEMARK_VERSION + "\n");
}

TEST_F(Tidemark, AnAssetsDirThatIsNotAFolderIsABadValue) {
    const Ran ran = Run("--headless --autoplay --assets-dir /no/such/folder");
    EXPECT_EQ(ran.code, 2);
    // Just the path is required, so the wording of the message may change as long as it names the
    // folder.
    EXPECT_NE(ran.err.find("/no/such/folder"), std::string::npos) << ran.err;
}

// Places that may appear later are no bad values, but a typo must not pass in silence.
TEST_F(Tidemark, AMissingMusicFolderOrRemoteConfigurationIsSaidAndTheGameGoesOn) {
    // Both places are missing in one run, so the first message must not keep the second from being
    // said.
    const Ran ran =
        Run("--headless --autoplay --seconds 0.5 --music-dir /no/such/music "
            "--remote-config /no/such/remote.json");
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_NE(ran.err.find("--music-dir /no/such/music: no such folder"), std::string::npos)
        << ran.err;
    EXPECT_NE(ran.err.find("--remote-config /no/such/remote.json: no such file"), std::string::npos)
        << ran.err;
}

TEST_F(Tidemark, DebugLinesGoToTheLogFileAndToTheTerminalOnlyWhenAsked) {
    struct Case {
        const char* name;
        std::string arguments;
        std::string environment;
        bool debugOnTerminal;
    };
    const std::string run = "--headless --autoplay --song Orbix --seconds 0.5";
    // The three rows play the same run, so a difference on the terminal can come just from
    // --verbose or from TIDEMARK_LOG.
    const Case cases[] = {
        {"Quiet", run, "", false},
        {"Verbose", run + " --verbose", "", true},
        {"Environment", run, "TIDEMARK_LOG=debug", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with no log, so the lines found below must come from this run and not from the
        // previous row.
        fs::remove_all(dataDir);
        const Ran ran = Run(c.arguments, c.environment);
        EXPECT_EQ(ran.code, 0) << ran.err;
        EXPECT_TRUE(nlohmann::json::accept(ran.out)) << "stdout holds the report alone";
        // Compares two booleans and so checks both directions: the debug line must appear when
        // asked for and must be absent when not.
        EXPECT_EQ(ran.err.find("Tidemark: GAME Initialize") != std::string::npos, c.debugOnTerminal)
            << ran.err;
        // A run cut short by --seconds warns that it did not end.
        EXPECT_NE(ran.err.find("warning: "), std::string::npos) << ran.err;
        const std::string log = ReadAll(dataDir / "tidemark.log");
        // Required in every row, including the quiet one: the log file keeps debug lines whatever
        // the terminal shows. The leading space leaves room for a prefix on the line, and the
        // newline says that nothing follows the message.
        EXPECT_NE(log.find(" Tidemark: GAME Initialize\n"), std::string::npos) << log;
        EXPECT_NE(log.find(" warning: "), std::string::npos) << log;
    }
}

TEST_F(Tidemark, ALogFileThatCannotBeWrittenCostsTheRunNothing) {
    struct Case {
        const char* name;
        // Puts an obstacle where the log file belongs before the program starts. A plain function
        // pointer is enough because the lambdas below capture nothing.
        void (*prepare)(const fs::path& log);
        const char* warning;
    };
    // The two rows fail at different moments. /dev/full can be opened but refuses the data, so the
    // log stops part way; a directory cannot be opened for writing at all, so no log is begun.
    const Case cases[] = {
        {"FullDevice", [](const fs::path& log) { fs::create_symlink("/dev/full", log); },
         "tidemark.log: cannot write the log file (No space left on device); the log file "
         "stops here"},
        {"Directory", [](const fs::path& log) { fs::create_directories(log); },
         "tidemark.log: cannot open the log file (Is a directory); debug lines are not kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the symlink itself and not the device it points to.
        fs::remove_all(dataDir);
        // prepare needs the parent to exist, as create_symlink makes no directories.
        fs::create_directories(dataDir);
        c.prepare(dataDir / "tidemark.log");
        const Ran ran = Run("--headless --autoplay --song Orbix --seconds 0.5");
        EXPECT_EQ(ran.code, 0) << ran.err;
        // The warning must stay on stderr; one in stdout would spoil the JSON report.
        EXPECT_TRUE(nlohmann::json::accept(ran.out));
        EXPECT_NE(ran.err.find(c.warning), std::string::npos) << ran.err;
    }
}

TEST_F(Tidemark, OutputThatCannotBeWrittenFailsWithExitOneNamingWhere) {
    struct Case {
        std::string arguments;
        std::string stdoutFile;
        std::string message;
    };
    const std::string wav = ToneWav(1).string();
    // Ends at the bracket, so the system's reason is left open in the rows that use it.
    const std::string stdoutFull = "tidemark: standard output: cannot write (";
    // /dev/full opens normally and then refuses each write for lack of space, which tests that
    // results of writing and flushing are checked. missing/run.json fails earlier, at opening,
    // because its folder does not exist under the temporary one. The rows cover reports, both
    // forms of `notes`, `analyze` and the help text.
    const Case cases[] = {
        {"--headless --autoplay --song Orbix --seconds 0.5", "/dev/full", stdoutFull},
        {"--headless --autoplay --song Orbix --seconds 0.5 --report /dev/full", "",
         "error: /dev/full: cannot write the report (No space left on device)\n"},
        {"--headless --autoplay --song Orbix --seconds 0.5 --report missing/run.json", "",
         "error: missing/run.json: cannot write the report (No such file or directory)\n"},
        {"--headless --seconds 0.2", "/dev/full", stdoutFull},
        {"notes '" + kOrbixNotes + "' --json", "/dev/full", stdoutFull},
        {"notes '" + kOrbixNotes + "'", "/dev/full", stdoutFull},
        {"analyze '" + wav + "' --json", "/dev/full", stdoutFull},
        {"--help", "/dev/full", stdoutFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments + " > " + c.stdoutFile);
        const Ran ran = Run(c.arguments, "", c.stdoutFile);
        EXPECT_EQ(ran.code, 1);
        // A search, not equality, because a run cut short by --seconds puts its own warning on
        // stderr too.
        EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
    }
}

}  // namespace
