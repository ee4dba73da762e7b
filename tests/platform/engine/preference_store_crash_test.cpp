// A writer process killed at random moments must leave a store that opens and holds exactly the
// last flush it completed, or the flush that was committing when it died.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/engine/log.h"
#include "platform/engine/preference_store.h"
#include "tests/common/temporary_directory.h"

namespace engine {
namespace {

constexpr int kRounds = 200;
// Enough keys that a flush spans several WAL pages and takes most of the writer's time, so most
// kills land inside Save(), not between flushes.
constexpr int kKeys = 1000;
// About one generation under ASan, so kills land anywhere in it.
constexpr int kMaxKillDelayUs = 5000;

std::string Key(int index) {
    return "key" + std::to_string(index);
}

// Runs in the forked child: writes generation after generation of every key, flushing each and
// then reporting its number. Never returns; dies by SIGKILL.
[[noreturn]] void RunWriter(const std::filesystem::path& directory, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Result<PreferenceStore> opened = PreferenceStore::Open(directory);
    if (!opened) _exit(2);
    PreferenceStore& store = opened.value();
    for (std::int32_t generation = store.GetInt("generation") + 1;; ++generation) {
        for (int i = 0; i < kKeys; ++i)
            store.SetInt(Key(i), generation);
        store.SetString("text", std::string(generation % 50, 'g') + std::to_string(generation));
        store.SetFloat("float", static_cast<float>(generation) * 0.5f);
        store.SetInt("generation", generation);
        if (!store.Save()) _exit(3);
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

// The last generation the writer reported before the pipe closed; 0 when it reported none.
std::int32_t LastReport(int readFd) {
    std::int32_t last = 0;
    std::int32_t generation = 0;
    while (read(readFd, &generation, sizeof generation) == sizeof generation)
        last = generation;
    return last;
}

void ExpectWholeGeneration(const PreferenceStore& store, std::int32_t generation) {
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_EQ(store.GetInt(Key(i), -1), generation) << Key(i);
    }
    EXPECT_EQ(store.GetString("text"),
              std::string(generation % 50, 'g') + std::to_string(generation));
    EXPECT_EQ(store.GetFloat("float"), static_cast<float>(generation) * 0.5f);
}

TEST(PreferenceStoreCrash, KilledWriterLeavesTheLastCompletedOrTheInFlightFlush) {
    TemporaryDirectory directory;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killDelayUs(0, kMaxKillDelayUs);
    std::int32_t verified = 0;
    int inFlightLanded = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(pipeFds[0]);
            RunWriter(directory.Path(), pipeFds[1]);
        }
        close(pipeFds[1]);
        // Wait for the first report, so every round kills a writer in full flow.
        std::int32_t first = 0;
        ASSERT_EQ(read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
            << "the writer died before its first flush";
        std::this_thread::sleep_for(std::chrono::microseconds(killDelayUs(random)));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exit status " << WEXITSTATUS(status);
        const std::int32_t last = std::max(first, LastReport(pipeFds[0]));
        close(pipeFds[0]);
        ASSERT_EQ(first, verified + 1) << "the writer started from a lost or torn generation";

        // A flush is complete once Save() returned, which the writer then reports; the one
        // after it may also have landed if SIGKILL came between its commit and its report.
        LogCapture capture;
        Result<PreferenceStore> store = PreferenceStore::Open(directory.Path());
        ASSERT_TRUE(store.ok()) << store.error();
        ASSERT_EQ(capture.Count(LogLevel::Error), 0u) << "the store was found damaged";
        const std::int32_t stored = store.value().GetInt("generation");
        ASSERT_TRUE(stored == last || stored == last + 1)
            << "stored generation " << stored << ", last reported " << last;
        ExpectWholeGeneration(store.value(), stored);
        if (HasFatalFailure()) return;
        inFlightLanded += stored == last + 1;
        verified = stored;
    }
    RecordProperty("InFlightFlushesThatLanded", inFlightLanded);
}

}  // namespace
}  // namespace engine
