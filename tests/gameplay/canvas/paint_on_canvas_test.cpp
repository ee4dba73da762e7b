/*
 * Tests how the canvas painter lays out splash spots, erases splash shapes from the cover and
 * picks the painting for a run. Layout tests fill the two spot lists with
 * PopulatePaintPointsOnCanvas and take spots out through SetupNextPaintSplashPoint. Erase tests
 * compare the cover's alpha with the splash mask pixel by pixel. Choice tests set the unlocked and
 * completed paintings and the previous painting's name first, then ask for the next one. Much of
 * this state is static, so the fixture resets it around each test.
 */
#include "gameplay/canvas/paint_on_canvas.h"
#include "core/store/custom_user_data.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

namespace gameplay_test {
namespace {

constexpr int kW = 1100;  // divisible by the column counts below, so spots are exact
constexpr int kH = 800;

class PaintOnCanvasTest : public ::testing::Test {
  protected:
    // The statics are reset before the engine is built, so the component starts without another
    // test's state, and the seed is fixed so that random choices repeat from run to run.
    PaintOnCanvasTest() {
        ResetRunStaticState();
        CustomUserData::ResetStaticState();
        engine::Random::InitState(11);
        engine.Build([this] {
            painter = &engine.CreateGameObject("canvas").AddComponent<PaintOnCanvas>();
            painter->coverTexture = std::make_shared<engine::Texture2D>(kW, kH);
        });
        engine.Step();
    }
    ~PaintOnCanvasTest() override { ResetRunStaticState(); }

    // A layout is split over two lists, so only their sum can be compared with columns times rows.
    size_t Spots() const {
        return painter->paintPositionsExternal.size() + painter->paintPositionsInternal.size();
    }

    // Members are destroyed in reverse order, so the engine is gone before the test preferences
    // are.
    engine::ScopedTestPreferences preferences;
    engine::Engine engine;
    PaintOnCanvas* painter = nullptr;
};

TEST_F(PaintOnCanvasTest, LaysOutAGridCloseToTheNoteCount) {
    struct Case {
        int notes;
        size_t spots;
    };
    // 100 notes: 12 columns x 9 rows; 15: 5 x 2; fewer than 9 are laid out as 9 (5 x 2).
    for (const Case& c :
         {Case{100, 108}, Case{400, 418}, Case{15, 10}, Case{9, 10}, Case{3, 10}, Case{1, 10}}) {
        // Each call has to replace the layout before it: if spots piled up, the second case would
        // count 108 + 418 = 526.
        painter->PopulatePaintPointsOnCanvas(c.notes);
        EXPECT_EQ(Spots(), c.spots) << c.notes << " notes";
    }
}

TEST_F(PaintOnCanvasTest, HundredNoteSpotsSpanTheCoverEdgeToEdge) {
    painter->PopulatePaintPointsOnCanvas(100);
    // A set, because neither the order of the spots nor the list a spot is in matters here.
    std::set<std::pair<float, float>> spots;
    for (const auto* list : {&painter->paintPositionsExternal, &painter->paintPositionsInternal}) {
        for (engine::Vector2 spot : *list)
            spots.insert({spot.x, spot.y});
    }
    // 12 columns leave 11 gaps of 1100 / 11 = 100 and 9 rows leave 8 gaps of 800 / 8 = 100. The
    // coordinates are whole numbers, so an exact float lookup works.
    for (int g = 0; g <= 11; ++g) {
        for (int l = 0; l <= 8; ++l) {
            EXPECT_TRUE(spots.contains({g * kW / 11.0f, l * kH / 8.0f})) << g << ", " << l;
        }
    }
}

TEST_F(PaintOnCanvasTest, SpotsRunOutIntoAFreshLayout) {
    // The static beat count and the argument agree on 15, which gives 5 x 2 = 10 spots. The call
    // that refills the lists takes no count of its own.
    RhytmizationManager::allbeats = 15;
    painter->PopulatePaintPointsOnCanvas(15);
    std::set<std::pair<float, float>> firstLayout;
    for (int i = 0; i < 10; ++i) {
        painter->SetupNextPaintSplashPoint();
        firstLayout.insert({painter->paintPosition.x, painter->paintPosition.y});
    }
    EXPECT_EQ(firstLayout.size(), 10u) << "each spot once";
    EXPECT_EQ(Spots(), 10u) << "the last spot of a layout lays out the next";
    // The eleventh spot comes from the second layout, which has the same grid, so it must be one
    // of the first ten positions.
    painter->SetupNextPaintSplashPoint();
    EXPECT_TRUE(firstLayout.contains({painter->paintPosition.x, painter->paintPosition.y}));
}

TEST_F(PaintOnCanvasTest, WithoutALayoutTheSpotIsTheCentre) {
    painter->SetupNextPaintSplashPoint();
    EXPECT_EQ(painter->paintPosition, (engine::Vector2{kW / 2.0f, kH / 2.0f}));
}

TEST_F(PaintOnCanvasTest, SplashAtTheCornerClearsOnlyWhatLiesOnTheCover) {
    const SplashShape disc = Disc(16);
    // With the corner at (-8, -8), mask pixel (8, 8) lands on cover pixel (0, 0), and only mask
    // columns and rows 8 to 15 are on the cover.
    PaintOnCanvas::EraseSplash(*painter->coverTexture, disc, {-8, -8}, false, false);
    int cleared = 0;
    for (const auto& pixel : painter->coverTexture->GetPixels32())
        cleared += pixel.a == 0 ? 1 : 0;
    // The expected count is summed from the mask itself, row by row with 16 entries a row, so it
    // holds however the disc's edge is rounded.
    int quarter = 0;
    for (int y = 8; y < 16; ++y) {
        for (int x = 8; x < 16; ++x)
            quarter += disc.inside[static_cast<size_t>(y) * 16 + static_cast<size_t>(x)];
    }
    EXPECT_EQ(cleared, quarter);
    EXPECT_EQ(painter->coverTexture->GetPixel32(0, 0).a, 0);
    // Cover pixel (8, 8) would need mask column 16, one past the last, so it stays opaque.
    EXPECT_EQ(painter->coverTexture->GetPixel32(8, 8).a, 255);
}

// Paintings the gallery has unlocked; the first of the collection is open without.
void Unlock(std::initializer_list<const char*> names) {
    for (const char* name : names)
        CustomUserData::UnlockPainting(name, nullptr);
}

TEST_F(PaintOnCanvasTest, ChoosesTheLastPaintingNamedLikeThePreviousOneAndSkipsCompletedOnes) {
    // Order matters: "Sun" is first and so open without being unlocked, and "Sunset", which
    // contains its name, comes later.
    painter->allPaintTextures = {FlatPainting("Sun", {}), FlatPainting("Sunset", {}),
                                 FlatPainting("Moon", {}), FlatPainting("Sea", {})};
    Unlock({"Sunset", "Moon", "Sea"});
    GlobalInfos::artFileName = "Sun";
    EXPECT_EQ(painter->GetNextPaintingTexture()->name, "Sunset") << "the later of two matches";
    CustomUserData::AddCompletedArt("Moon");
    // The previous painting is itself completed now, so its name gives no candidate and the choice
    // falls to the first open unfinished one.
    GlobalInfos::artFileName = "Moon";
    EXPECT_EQ(painter->GetNextPaintingTexture()->name, "Sun")
        << "a completed painting is never next";
    CustomUserData::AddCompletedArt("Sunset");  // also completes "Sun" by the substring rule
    EXPECT_EQ(painter->GetNextPaintingTexture()->name, "Sea");
}

TEST_F(PaintOnCanvasTest, EveryPaintingCompletedOffersThemAgainFromThePreviousOne) {
    painter->allPaintTextures = {FlatPainting("Moon", {}), FlatPainting("Sea", {})};
    Unlock({"Sea"});
    CustomUserData::AddCompletedArt("Moon");
    CustomUserData::AddCompletedArt("Sea");
    GlobalInfos::artFileName = "Sea";
    // With nothing unfinished left, the previous name decides again; a name that matches no
    // painting, as below, gives the first in the list.
    EXPECT_EQ(painter->GetNextPaintingTexture()->name, "Sea");
    GlobalInfos::artFileName = GlobalInfos::kNotDefinedYet;
    EXPECT_EQ(painter->GetNextPaintingTexture()->name, "Moon");
}

}  // namespace
}  // namespace gameplay_test

namespace gameplay_test {
namespace {

// The erase walks runs of columns; it must clear exactly the pixels the shape's mask names,
// mirrored as asked, wherever the splash lands.
TEST(EraseSplash, ClearsExactlyTheMirroredMaskOnTheCover) {
    // An L-shaped mask: left column and bottom row, plus one lone pixel, so every mirror differs.
    constexpr int kSize = 7;
    constexpr auto kSide = static_cast<size_t>(kSize);
    std::vector<std::uint8_t> mask(kSide * kSide, 0);
    for (int i = 0; i < kSize; ++i) {
        mask[static_cast<size_t>(i) * kSide] = 1;
        mask[static_cast<size_t>(i)] = 1;
    }
    // Off the diagonal's middle on purpose: mirroring sends index 4 to 6 - 4 = 2, so a mirror that
    // is left out shows.
    mask[4 * kSide + 4] = 1;
    const SplashShape shape = SplashShape::FromMask(kSize, kSize, mask);
    struct Case {
        engine::Vector2 corner;
        bool mirrorX, mirrorY;
    };
    // At (5, 5) the shape covers 5 to 11 both ways and just fits the 12 rows. At (-3, -2) it hangs
    // over the low edges, and at (16, 9) only its first 4 columns and 3 rows are on the cover.
    for (const Case& c :
         {Case{{5, 5}, false, false}, Case{{5, 5}, true, false}, Case{{5, 5}, false, true},
          Case{{5, 5}, true, true}, Case{{-3, -2}, true, false}, Case{{16, 9}, false, true}}) {
        // A fresh opaque cover for each case, as holes from an earlier splash would count as
        // wrongly cleared.
        engine::Texture2D cover(20, 12, {255, 255, 255, 255});
        PaintOnCanvas::EraseSplash(cover, shape, c.corner, c.mirrorX, c.mirrorY);
        for (int y = 0; y < cover.height(); ++y) {
            for (int x = 0; x < cover.width(); ++x) {
                // The cover pixel as seen from the splash's corner; outside 0 to 6 on either axis
                // the splash does not reach it, and it must stay opaque.
                const int j = x - static_cast<int>(c.corner.x),
                          i = y - static_cast<int>(c.corner.y);
                bool expected = false;
                if (j >= 0 && j < kSize && i >= 0 && i < kSize) {
                    // The mirror is undone to find the mask entry. With both mirrors and corner
                    // (5, 5), cover pixel (7, 9) has j = 2 and i = 4, so it reads column 4 and row
                    // 2.
                    const int column = c.mirrorX ? kSize - 1 - j : j;
                    const int row = c.mirrorY ? kSize - 1 - i : i;
                    expected =
                        mask[static_cast<size_t>(row) * kSide + static_cast<size_t>(column)] != 0;
                }
                // An assert, so a wrong erase stops at its first pixel instead of reporting up to
                // 240 of them.
                ASSERT_EQ(cover.GetPixel32(x, y).a == 0, expected)
                    << "pixel " << x << "," << y << " corner " << c.corner.x << "," << c.corner.y
                    << " mirror " << c.mirrorX << c.mirrorY;
            }
        }
    }
}

// A run paints only an open painting: the selected one while it is unfinished, else the first
// unfinished open one; with every open one completed, an open one again, never a locked one.
TEST_F(PaintOnCanvasTest, ALockedPaintingIsNeverTheRunsPainting) {
    painter->allPaintTextures = {FlatPainting("Dawn", {}), FlatPainting("Harbor", {}),
                                 FlatPainting("Wheat", {}), FlatPainting("Ember", {})};
    struct Case {
        const char* road;
        std::vector<const char*> unlocked;
        std::vector<const char*> completed;
        const char* selected;
        const char* painted;
    };
    // "Dawn" is first in the list and so open in every case, though no case unlocks it.
    const Case cases[] = {
        {"nothing unlocked yet: the first is open", {}, {}, "Wheat", "Dawn"},
        {"the first completed, the rest locked: the first again", {}, {"Dawn"}, "Dawn", "Dawn"},
        {"the next unlocked one, skipping a locked one", {"Wheat"}, {"Dawn"}, "Dawn", "Wheat"},
        {"the selected one first", {"Harbor", "Wheat"}, {}, "Wheat", "Wheat"},
        {"a locked selection does not count", {"Harbor"}, {"Dawn"}, "Ember", "Harbor"},
        {"every open one completed: the selected one again",
         {"Harbor"},
         {"Dawn", "Harbor"},
         "Harbor",
         "Harbor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // The cases share one fixture, so stored and static progress both go. "Wheat", unlocked in
        // the fourth case, would otherwise be open and unfinished in the last, which needs every
        // open painting completed.
        engine::Preferences::DeleteAll();
        CustomUserData::ResetStaticState();
        for (const char* name : c.unlocked)
            CustomUserData::UnlockPainting(name, nullptr);
        for (const char* name : c.completed)
            CustomUserData::AddCompletedArt(name);
        GlobalInfos::artFileName = c.selected;
        EXPECT_EQ(painter->GetNextPaintingTexture()->name, c.painted);
    }
}

}  // namespace
}  // namespace gameplay_test
