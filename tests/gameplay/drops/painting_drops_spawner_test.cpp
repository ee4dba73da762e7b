// Drops as the spawner makes them on the game scene: where each lane starts and the colour
// each drop takes from the painting.

#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/paint_drop.h"
#include "tests/gameplay/song_run_fixture.h"

#include <algorithm>

namespace gameplay_test {
namespace {

// Every pixel a colour of its own: red is the column, green the row. Spots on the far edges of
// the cover lie one past the last pixel and read the edge pixel.
engine::Color32 GradientAt(int x, int y) {
    return {static_cast<std::uint8_t>(std::min(x, kPaintingWidth - 1)),
            static_cast<std::uint8_t>(std::min(y, kPaintingHeight - 1)), 100, 255};
}

std::shared_ptr<engine::Sprite> GradientPainting() {
    auto texture = std::make_shared<engine::Texture2D>(kPaintingWidth, kPaintingHeight);
    for (int y = 0; y < kPaintingHeight; ++y) {
        for (int x = 0; x < kPaintingWidth; ++x)
            texture->SetPixel32(x, y, GradientAt(x, y));
    }
    texture->name = "Gradient";
    auto sprite = engine::Sprite::Create(texture);
    sprite->name = "Gradient";
    return sprite;
}

class SpawnerTest : public SongRunTest {
  protected:
    void SetUp() override {
        Prepare(EvenNotes(12), std::nullopt);
        spawner = engine.FindObjectOfType<PaintingDropsSpawner>();
        ASSERT_NE(spawner, nullptr);
    }
    PaintingDropsSpawner* spawner = nullptr;
};

TEST_F(SpawnerTest, LanesStartThreeTenthsApartAroundLaneSix) {
    struct Case {
        float lane, x;
    };
    for (const Case& c : {Case{6, 0.0f}, Case{0, -1.8f}, Case{11, 1.5f}, Case{5, -0.3f}}) {
        PaintDrop* drop = spawner->SpawnPaintDropAtSpawner(c.lane, 2.3f);
        ASSERT_NE(drop, nullptr);
        EXPECT_NEAR(drop->transform().localPosition().x, c.x, 1e-5f) << "lane " << c.lane;
        EXPECT_EQ(drop->transform().localPosition().y, 0);
        EXPECT_EQ(drop->transform().localPosition().z, 0);
    }
}

TEST_F(SpawnerTest, ADropTakesThePaintingsColourAtTheSpotItWillReveal) {
    handles.canvas->imageSource->sprite = GradientPainting();
    for (int i = 0; i < 8; ++i) {
        PaintDrop* drop = spawner->SpawnPaintDropAtSpawner(6, 2.3f);
        ASSERT_NE(drop, nullptr);
        const engine::Vector2 spot = drop->movingLogic->targetBlobPosition;
        EXPECT_EQ(spot, handles.canvas->paintPosition) << "the spot chosen for this drop";
        const engine::Color32 expected =
            GradientAt(static_cast<int>(spot.x), static_cast<int>(spot.y));
        EXPECT_EQ(engine::ToColor32(drop->dropColor), expected) << spot.x << ", " << spot.y;
        EXPECT_EQ(engine::ToColor32(drop->paintDropViewManager->objRenderer->material().color()),
                  expected)
            << "the body shows it";
    }
}

}  // namespace
}  // namespace gameplay_test
