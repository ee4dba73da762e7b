// A hundred home -> play -> result -> home cycles in one process, as a player who keeps playing
// would go through them: every cycle goes through the same states, and the process does not
// grow from one cycle to the next.

#include "app/flow/flow_driver.h"
#include "app/flow/flow_recorder.h"
#include "app/game/game_launch.h"
#include "app/game/game_start.h"
#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_home.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "tests/common/game_assets.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kCycles = 100;
constexpr int kWarmUpCycles = 5;  // caches, pools and the allocator settle in the first ones
// Measured from the sixth sample to the last, this lets about 0.05 MB a cycle through over some 94
// cycles, so a steady leak larger than that fails the test.
constexpr double kMaxGrowthMegabytes = 5;

// The second field of statm is the resident set counted in pages, hence the multiplication by the
// page size: 25,000 pages of 4,096 bytes give 102.4 MB, with a megabyte as a million bytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

TEST(FlowSoak, AHundredRunsFromHomeAndBackGoTheSameWayAndDoNotGrowTheProcess) {
    engine::LogCapture quiet;
    engine::TemporaryDirectory folder;
    test_common::WriteGameAssets(folder.Path() / "assets", {{"Tone One", "tone_one", 1, 0, 6}});
    // The tutorial flag goes in before Preferences opens the same folder, because its store must
    // not be open while the flag is written.
    test_common::StoreTutorialCompleted(folder.Path() / "data");
    ASSERT_TRUE(engine::Preferences::Open(folder.Path() / "data"));
    // Closed after the engine has gone: the menu's wall-clock keeper stores the time as its
    // scene ends.
    struct CloseStore {
        // Locals are destroyed in reverse order, so this object has to stay declared above the
        // engine and below the folder. It also closes the store when an ASSERT leaves the test
        // early.
        ~CloseStore() { engine::Preferences::Close(); }
    } closeStore;
    std::ostringstream err;
    auto launch = PrepareLaunch(folder.Path() / "assets", "", false,
                                Kivomar::HarborSDK::VideoAdsMode::reward, err);
    ASSERT_TRUE(std::holds_alternative<GameLaunch>(launch)) << err.str();

    engine::Engine engine;
    GameLaunch& game = std::get<GameLaunch>(launch);
    StartGame(engine, game.library, game.bootstrap);
    GameFlow flow = WatchGame(engine);
    std::vector<double> residentAtHome;  // after each cycle
    std::string cycle;
    // Five steps a cycle are joined by commas into one flow of 500 steps; the first cycle gets no
    // leading comma.
    for (int i = 0; i < kCycles; ++i)
        cycle += std::string(i == 0 ? "" : ",") +
                 "tap:DawnHills,tap:Tone One,play,tap:home,expect:StateHome";
    auto steps = ParseFlowSteps(cycle);
    ASSERT_TRUE(steps);
    flow.driver.RunSteps(steps.value());
    size_t homes = 0;
    while (!flow.driver.done()) {
        engine.WaitForWorker();
        engine.Step();
        const auto& transitions = flow.recorder.transitions();
        const size_t seen = std::count_if(transitions.begin(), transitions.end(),
                                          [](const auto& t) { return t.state == "StateHome"; });
        // One sample is taken for each newly seen return to StateHome, and only once the driver
        // has settled, so memory is compared at the same point of each cycle.
        if (seen > homes && flow.driver.settled()) {
            homes = seen;
            residentAtHome.push_back(ResidentMegabytes());
        }
    }
    ASSERT_FALSE(flow.driver.failure()) << flow.driver.failure()->message;

    const auto& transitions = flow.recorder.transitions();
    // Two transitions come before the first cycle and each cycle adds three, 302 in all; cycle 2
    // is found at indices 5 to 7. The exact size also keeps the indexing below in range.
    ASSERT_EQ(transitions.size(), 2 + 3 * kCycles);
    for (int i = 0; i < kCycles; ++i) {
        SCOPED_TRACE("cycle " + std::to_string(i + 1));
        const char* expected[] = {"StatePlay", "StateResult", "StateHome"};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(transitions[2 + 3 * i + k].state, expected[k]);
    }
    const auto runs = flow.recorder.Runs();
    ASSERT_EQ(runs.size(), static_cast<size_t>(kCycles));
    EXPECT_EQ(runs.front()["hits"], runs.back()["hits"]);
    // Guards the reads of back() and of index 5 below.
    ASSERT_GE(residentAtHome.size(), static_cast<size_t>(kCycles));
    const double growth = residentAtHome.back() - residentAtHome[kWarmUpCycles];
    std::printf("resident after cycle %d: %.1f MB; after cycle %d: %.1f MB\n", kWarmUpCycles + 1,
                residentAtHome[kWarmUpCycles], kCycles, residentAtHome.back());
    EXPECT_LT(growth, kMaxGrowthMegabytes);
}

}  // namespace
