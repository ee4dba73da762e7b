// How much of the painting a perfect run has shown at fixed shares of its splashes: the
// packaged splash shapes on the canvas spot layout of built-in songs, measured from the cover's
// alpha as the run paints it.

#include "app/run/song_choice.h"
#include "core/catalogue/content_library.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "tests/common/game_scene_run.h"
#include "tests/common/run_referee.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::array<float, 5> kShares{0.25f, 0.5f, 0.7f, 0.9f, 1.0f};

float UncoveredFraction(const engine::Texture2D& cover) {
    size_t clear = 0;
    for (const engine::Color32& pixel : cover.GetPixels32()) {
        if (pixel.a == 0) ++clear;
    }
    return static_cast<float>(clear) / static_cast<float>(cover.GetPixels32().size());
}

// Plays `songName` with the perfect bot and reads the cover each time the splashes drawn reach
// the next share of the song's notes.
std::array<float, kShares.size()> RevealOf(const std::string& songName) {
    std::array<float, kShares.size()> seen{};
    const fs::path assets = TIDEMARK_SOURCE_ASSETS;
    auto library = LoadContentLibrary(assets);
    if (!library) {
        ADD_FAILURE() << "the packaged assets do not load: " << library.error();
        return seen;
    }
    auto song = ChooseSong(library.value()->catalogue, songName);
    if (!song) {
        ADD_FAILURE() << song.error();
        return seen;
    }
    engine::Engine engine;
    engine::Random::InitState(1);
    auto scene =
        LoadGameScene(engine, library.value(), nullptr, AutoplayMode::Parse("perfect").value(), 1);
    if (!scene || !PrepareRun(scene.value(), *song.value(), *library.value())) {
        ADD_FAILURE() << "the run does not start";
        return seen;
    }
    const auto notes = static_cast<float>(RhytmizationManager::currentKivoBinTimestamps.size());
    const engine::Texture2D& cover = *scene.value().canvas->coverTexture;
    RunReferee referee(scene.value(), {});
    size_t next = 0;
    while (next < kShares.size() && engine.time().unscaledTime < 600) {
        engine.Step();
        const auto splashes = static_cast<float>(PaintOnCanvas::GetSplashId());
        while (next < kShares.size() && splashes >= std::ceil(kShares[next] * notes)) {
            seen[next++] = UncoveredFraction(cover);
        }
        if (referee.Tick(engine.time().unscaledTime)) break;
    }
    EXPECT_EQ(next, kShares.size()) << "the run ended before every splash was drawn";
    return seen;
}

class PaintingReveal : public ::testing::Test {
  protected:
    PaintingReveal() { ResetRunStaticState(); }
    ~PaintingReveal() override { ResetRunStaticState(); }
    engine::ScopedTestPreferences preferences;
    engine::LogCapture log;
};

// The splashes are spread over the whole song: the painting opens steadily, the last tenth of
// the song still opens a part one sees, and the finish (which uncovers the rest) is no jump.
TEST_F(PaintingReveal, SplashesOpenThePaintingStepByStepUntilTheLastNote) {
    struct Case {
        const char* song;  // the fewest notes (widest spot grid) and the most
        std::array<float, kShares.size()> atLeast;
    };
    const Case cases[] = {
        {"Orbix", {0.2f, 0.38f, 0.55f, 0.74f, 0.82f}},
        {"Tin Roof Rain", {0.22f, 0.45f, 0.63f, 0.82f, 0.88f}},
    };
    for (const Case& c : cases) {
        const auto seen = RevealOf(c.song);
        for (size_t i = 0; i < kShares.size(); ++i) {
            EXPECT_GE(seen[i], c.atLeast[i])
                << c.song << ": uncovered at " << kShares[i] * 100 << "% of the splashes";
            if (i > 0) {
                EXPECT_GE(seen[i] - seen[i - 1], 0.05f) << c.song << " at " << kShares[i];
            }
            std::printf("%s: %.3f uncovered at %.0f%% of the splashes\n", c.song, seen[i],
                        kShares[i] * 100);
        }
        EXPECT_LE(seen[2], 0.85f) << c.song << ": most of it still to come at 70%";
        EXPECT_LE(seen[3], 0.97f) << c.song << ": some of it still to come at 90%";
    }
}

}  // namespace
