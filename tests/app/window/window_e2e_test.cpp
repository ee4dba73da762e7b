// End to end: the real program in a real window on a virtual display (run by under_xvfb.sh),
// judged by its screenshots.

#include "app/window/sandbox_scene.h"
#include "platform/engine/preference_store.h"
#include "platform/graphics/texture2d.h"
#include "tests/common/game_assets.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Texture2D;

// Runs tidemark with `arguments`; its log goes to `log`. The exit code, or -1.
int RunTidemark(const std::string& arguments, const fs::path& log) {
    const std::string command =
        "'" TIDEMARK_BINARY "' " + arguments + " > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Calls `visit` with each pixel of a box given in fractions of the image, measured from the top
// left as a player reads a screenshot.
template <class Visit>
void ForEachPixelIn(const Texture2D& image, float left, float top, float right, float bottom,
                    Visit&& visit) {
    for (int y = static_cast<int>((1 - bottom) * image.height());
         y < static_cast<int>((1 - top) * image.height()); ++y) {
        for (int x = static_cast<int>(left * image.width());
             x < static_cast<int>(right * image.width()); ++x) {
            visit(image.GetPixel(x, y));
        }
    }
}

// The average colour of a box.
Color MeanColor(const Texture2D& image, float left, float top, float right, float bottom) {
    double r = 0, g = 0, b = 0;
    int count = 0;
    ForEachPixelIn(image, left, top, right, bottom, [&](const Color& c) {
        r += c.r;
        g += c.g;
        b += c.b;
        ++count;
    });
    return count > 0 ? Color{static_cast<float>(r / count), static_cast<float>(g / count),
                             static_cast<float>(b / count), 1}
                     : Color{0, 0, 0, 0};
}

float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

// Pixels in the box that differ from white: the cover is white, so these are painting (or a
// drop passing in front of it).
int UncoveredPixels(const Texture2D& image, float left, float top, float right, float bottom) {
    int count = 0;
    ForEachPixelIn(image, left, top, right, bottom, [&](const Color& c) {
        if (c.r + c.g + c.b < 2.7f) ++count;
    });
    return count;
}

// How many distinct colours (in 4-bit steps) the image has: a blank or one-colour frame has few.
int DistinctColors(const Texture2D& image) {
    std::vector<bool> seen(4096);
    int count = 0;
    for (const engine::Color32& p : image.GetPixels32()) {
        const int key = (p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4);
        if (!seen[static_cast<size_t>(key)]) {
            seen[static_cast<size_t>(key)] = true;
            ++count;
        }
    }
    return count;
}

// The longest run down the column at `x` (a fraction of the width) of the canvas's white cover,
// also seen through a dim: grey (r, g and b alike) and clearly lit, where the set around it is
// dark and blue or brown; as a fraction of the height.
float CoverRunDown(const Texture2D& image, float x) {
    const int column = static_cast<int>(x * static_cast<float>(image.width()));
    int longest = 0, run = 0;
    for (int y = 0; y < image.height(); ++y) {
        const Color c = image.GetPixel(column, y);
        const float low = std::min({c.r, c.g, c.b});
        const float high = std::max({c.r, c.g, c.b});
        run = low > 0.18f && high - low < 0.05f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<float>(longest) / static_cast<float>(image.height());
}

std::shared_ptr<Texture2D> Load(const fs::path& file) {
    auto loaded = Texture2D::LoadFromFile(file.string());
    if (!loaded) {
        ADD_FAILURE() << loaded.error();
        return nullptr;
    }
    return loaded.value();
}

class WindowEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no X display";
    }
    engine::TemporaryDirectory directory;
};

TEST_F(WindowEndToEnd, SandboxScreenshotShowsEachPieceInItsPlace) {
    const fs::path shot = directory.Path() / "sandbox.png";
    const fs::path log = directory.Path() / "sandbox.log";
    ASSERT_EQ(
        RunTidemark("--demo --verbose --seconds 1.5 --screenshot '" + shot.string() + "'", log), 0)
        << ReadAll(log);
    auto image = Load(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 720);
    EXPECT_GT(DistinctColors(*image), 200) << "the frame looks blank";

    struct Place {
        const char* what;
        float left, top, right, bottom;
        Color expected;
    };
    const Place places[] = {
        {"background, top right", 0.96f, 0.01f, 0.99f, 0.04f, tidemark::kSandboxBackground},
        {"red panel, top left", 0.02f, 0.14f, 0.05f, 0.17f, tidemark::kSandboxPanel},
        {"green cube, centre", 0.49f, 0.52f, 0.51f, 0.56f, tidemark::kSandboxCube},
    };
    for (const Place& place : places) {
        const Color seen = MeanColor(*image, place.left, place.top, place.right, place.bottom);
        EXPECT_LT(Distance(seen, place.expected), 0.08f)
            << place.what << ": saw " << seen.r << ", " << seen.g << ", " << seen.b;
    }
    EXPECT_NE(ReadAll(log).find("frames, CPU frame time median"), std::string::npos);
}

TEST_F(WindowEndToEnd, VisitorsDemoOpensTheHallWithItsPeople) {
    const fs::path shot = directory.Path() / "visitors.png";
    const fs::path log = directory.Path() / "visitors.log";
    ASSERT_EQ(
        RunTidemark("--demo visitors --verbose --seconds 1 --screenshot '" + shot.string() + "'",
                    log),
        0)
        << ReadAll(log);
    auto image = Load(shot);
    ASSERT_TRUE(image);
    EXPECT_GT(DistinctColors(*image), 200) << "the frame looks blank";
    const std::string lines = ReadAll(log);
    EXPECT_NE(lines.find("TARGET WAYPOINT: "), std::string::npos)
        << "the visitors took their places";
    EXPECT_NE(lines.find("DANCE: "), std::string::npos) << "the dancers started";
}

TEST_F(WindowEndToEnd, BotRevealsMoreOfThePaintingAsTheSongGoesOn) {
    const fs::path shots = directory.Path() / "shots";
    const fs::path log = directory.Path() / "run.log";
    ASSERT_EQ(RunTidemark("--song Orbix --autoplay --seconds 20 --screenshot-at 5,18 "
                          "--screenshot-dir '" +
                              shots.string() + "' --data-dir '" +
                              (directory.Path() / "data").string() + "'",
                          log),
              0)
        << ReadAll(log);
    auto early = Load(shots / "5.png");
    auto late = Load(shots / "18.png");
    ASSERT_TRUE(early && late);
    EXPECT_GT(DistinctColors(*early), 30) << "the frame at 5 s looks blank";
    EXPECT_GT(DistinctColors(*late), 30) << "the frame at 18 s looks blank";
    // The canvas hangs at the middle top of the view, about a third of its width.
    const int before = UncoveredPixels(*early, 0.34f, 0.16f, 0.66f, 0.53f);
    const int after = UncoveredPixels(*late, 0.34f, 0.16f, 0.66f, 0.53f);
    EXPECT_GT(after, before + 500)
        << "painting pixels: " << before << " at 5 s, " << after << " at 18 s";
}

TEST_F(WindowEndToEnd, TouchHintMovesWhileTheRunWaitsForItsFirstPress) {
    const fs::path shots = directory.Path() / "shots";
    const fs::path log = directory.Path() / "hint.log";
    ASSERT_EQ(RunTidemark("--song Orbix --seconds 3 --screenshot-at 1,2.5 --screenshot-dir '" +
                              shots.string() + "' --data-dir '" +
                              (directory.Path() / "data").string() + "'",
                          log),
              0)
        << ReadAll(log);
    auto early = Load(shots / "1.png");
    auto late = Load(shots / "2.5.png");
    ASSERT_TRUE(early && late);
    ASSERT_EQ(early->width(), late->width());
    // The hand's band, below the hint's words: nothing else there moves before the first press.
    int changed = 0;
    for (int y = static_cast<int>(0.1f * early->height());
         y < static_cast<int>(0.4f * early->height()); ++y) {
        for (int x = static_cast<int>(0.3f * early->width());
             x < static_cast<int>(0.7f * early->width()); ++x) {
            changed += Distance(early->GetPixel(x, y), late->GetPixel(x, y)) > 0.1f ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 500) << "pixels that changed in the hint's band";
}

TEST_F(WindowEndToEnd, EndingFlightBringsThePaintingToFillTheView) {
    // The missing bot loses its life within seconds; the ending then flies the camera to the
    // canvas, whose cover stays white.
    const fs::path shot = directory.Path() / "ending.png";
    const fs::path log = directory.Path() / "ending.log";
    ASSERT_EQ(
        RunTidemark("--song Orbix --autoplay=miss --seconds 20 --screenshot '" + shot.string() +
                        "' --data-dir '" + (directory.Path() / "data").string() + "'",
                    log),
        0)
        << ReadAll(log);
    auto image = Load(shot);
    ASSERT_TRUE(image);
    // Left and right of the middle, beside the result screen, which dims what lies under it.
    for (const float x : {0.2f, 0.8f}) {
        EXPECT_GE(CoverRunDown(*image, x), 0.7f) << "canvas height at x = " << x;
    }
}

// The window opens at the size kept in the settings; a size on the command line wins.
TEST_F(WindowEndToEnd, TheWindowOpensAtTheStoredSizeUnlessTheCommandLineGivesOne) {
    const fs::path data = directory.Path() / "data";
    test_common::StoreTutorialCompleted(data);
    {
        auto store = engine::PreferenceStore::Open(data);
        ASSERT_TRUE(store.ok()) << store.error();
        store.value().SetInt("WindowWidth", 1600);
        store.value().SetInt("WindowHeight", 900);
    }
    struct Case {
        std::string arguments;
        int width, height;
    };
    for (const Case& c : {Case{"", 1600, 900}, Case{"--window-size 1280 720", 1280, 720}}) {
        const fs::path shot = directory.Path() / "size.png";
        const fs::path log = directory.Path() / "size.log";
        ASSERT_EQ(RunTidemark("--flow expect:StateHome " + c.arguments + " --screenshot '" +
                                  shot.string() + "' --data-dir '" + data.string() + "'",
                              log),
                  0)
            << ReadAll(log);
        auto image = Load(shot);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), c.width) << c.arguments;
        EXPECT_EQ(image->height(), c.height) << c.arguments;
    }
}

TEST_F(WindowEndToEnd, AFlowTapsThroughTheScreensOnTheRealClockAndItsShotsShowThem) {
    const fs::path data = directory.Path() / "data";
    test_common::StoreTutorialCompleted(data);
    const fs::path shots = directory.Path() / "shots";
    const fs::path log = directory.Path() / "flow.log";
    ASSERT_EQ(RunTidemark(
                  "--flow tap:DawnHills,tap:settings,expect:StateSetting,wait:6 --screenshot-at 10 "
                  "--screenshot-dir '" +
                      shots.string() + "' --data-dir '" + data.string() + "'",
                  log),
              0)
        << ReadAll(log);
    auto shot = Load(shots / "10.png");
    ASSERT_TRUE(shot);
    // The settings card's reset button, red, left of its label.
    const Color reset = MeanColor(*shot, 0.516f, 0.757f, 0.547f, 0.772f);
    EXPECT_GT(reset.r, 0.7f) << reset.r << ", " << reset.g << ", " << reset.b;
    EXPECT_LT(reset.g, 0.4f) << reset.r << ", " << reset.g << ", " << reset.b;

    EXPECT_EQ(RunTidemark("--flow expect:StatePlay --data-dir '" + data.string() + "'", log), 3);
    EXPECT_NE(ReadAll(log).find("tidemark: step 1 (expect:StatePlay): the state is StateHome"),
              std::string::npos)
        << ReadAll(log);
}

}  // namespace
