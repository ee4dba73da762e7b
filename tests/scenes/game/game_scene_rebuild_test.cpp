// The game scene built again in the same process, from the content library loaded once: the
// second build reads no file, finds the pixels the first one decoded, and the first build's
// handles read empty once its scene is gone.

#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/common/game_scene_run.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/common/small_assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

TEST(GameSceneRebuild, TheSecondBuildReadsNoFileAndKeepsTheDecodedPainting) {
    ResetRunStaticState();
    engine::ScopedTestPreferences preferences;
    auto assets = std::make_unique<test_common::SmallAssets>();
    auto library = LoadContentLibrary(assets->Path());
    ASSERT_TRUE(library.ok()) << library.error();
    engine::LogCapture log;
    engine::Engine engine;
    auto first = LoadGameScene(engine, library.value(), nullptr, std::nullopt, 1);
    ASSERT_TRUE(first.ok());
    const std::shared_ptr<engine::Sprite> painting = first.value().canvas->GetNextPaintingTexture();
    ASSERT_NE(painting, nullptr);
    ASSERT_NE(painting->texture, nullptr);

    assets.reset();  // no file to read from here on
    auto second = LoadGameScene(engine, library.value(), nullptr, std::nullopt, 1);
    ASSERT_TRUE(second.ok());
    EXPECT_FALSE(first.value().canvas) << "a handle into the unloaded scene";
    EXPECT_FALSE(first.value().controller);
    EXPECT_EQ(second.value().canvas->GetNextPaintingTexture(), painting);
    EXPECT_EQ(second.value().canvas->paintingLoader(painting->name), painting->texture);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    ResetRunStaticState();
}

}  // namespace
