/*
 * Checks the skin list built from a content folder, and the one built without a folder. Both tests
 * expect no warnings, so having no folder at all is a normal start and not a failure.
 */
#include "scenes/skins/paddle_skins.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/common/small_assets.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(PaddleSkins, TheTableIsReadOnceAndEachSkinHasItsPictureAndPaddle) {
    // Held by pointer so the assets can be dropped halfway through, while the copied path stays
    // valid as an argument.
    auto assets = std::make_unique<test_common::SmallAssets>();
    const std::filesystem::path folder = assets->Path();
    engine::Engine engine;
    engine::LogCapture log;
    const auto skins = paddle_skins::Skins(engine, folder);
    ASSERT_EQ(skins->skins.size(), 2u);
    EXPECT_EQ(skins->skins[1].GetSkinName(), "Bright");
    EXPECT_EQ(skins->skins[1].GetSkinCategory(), SkinCategory::Daily);
    EXPECT_EQ(skins->skins[1].GetSkinCost(), 2);
    EXPECT_EQ(skins->skins[1].income, 20);
    EXPECT_NE(skins->skins[1].shopItem.preview, nullptr);
    EXPECT_TRUE(skins->skins[1].GetInGameItem().build);

    assets.reset();  // no file to read from here on
    // Compares pointers, not contents: the second call must hand back the list already built,
    // since a new read would find no files.
    EXPECT_EQ(paddle_skins::Skins(engine, folder), skins);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST(PaddleSkins, WithoutAFolderTheDefaultLookIsTheOneFreeSkin) {
    engine::Engine engine;
    engine::LogCapture log;
    const auto skins = paddle_skins::Skins(engine);  // no content library in the resources
    ASSERT_EQ(skins->skins.size(), 1u);
    EXPECT_EQ(skins->skins[0].GetSkinName(), "Driftwood");
    EXPECT_EQ(skins->skins[0].GetSkinCategory(), SkinCategory::Gold);
    EXPECT_EQ(skins->skins[0].GetSkinCost(), 0);
    EXPECT_EQ(skins->skins[0].income, 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
