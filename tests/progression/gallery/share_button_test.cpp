// The share button: the selected painting's own picture with a caption strip kept as
// "shared img.png" in the cache, its copy in the pictures folder under the painting's name, and
// the share counted for the share condition; a locked or unreadable painting shares nothing.

#include "progression/gallery/share_button.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/graphics/texture2d.h"
#include "platform/render/screenshot.h"
#include "progression/gallery/painting_progres_share.h"
#include "progression/gallery/show_actual_art.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// Keeps all that a share reads or writes inside one temporary folder: the paintings, the cache and
// the pictures folder. Tests pick the painting through the selector and see the result in files,
// the message, the store and the log.
class ShareButtonTest : public ::testing::Test {
  protected:
    ShareButtonTest() {
        CustomUserData::ResetStaticState();
        // The last argument replaces a value that is already set, so the user's real cache is not
        // written to. Neither this folder nor the pictures folder is created here: the share has
        // to do that itself.
        setenv("XDG_CACHE_HOME", (folder.Path() / "cache").c_str(), 1);
        setenv("XDG_PICTURES_DIR", (folder.Path() / "pictures").c_str(), 1);
        fs::create_directories(folder.Path() / "paintings");
        // 200 x 120: red on top, blue below, so a flipped picture shows.
        engine::render::Image picture{200, 120, {}};
        // Pixels are appended row by row from the top, four bytes each, so rows 0 to 59 are red
        // and rows 60 to 119 blue.
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const bool top = y < picture.height / 2;
                picture.rgba.insert(picture.rgba.end(),
                                    {uint8_t(top ? 220 : 20), 30, uint8_t(top ? 20 : 220), 255});
            }
        }
        // Expected and not asserted, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(engine::render::WritePng(
            (folder.Path() / "paintings" / "DawnHills.png").string(), picture));
        engine::GameObject& object = engine.CreateGameObject("Selector");
        selector = &object.AddComponent<ShowActualArt>();
        // Just the first of these has a picture file; HarborGlow is the painting whose picture
        // cannot be read.
        for (const char* name : {"DawnHills", "HarborGlow"}) {
            selector->images.push_back(std::make_shared<engine::Sprite>());
            selector->images.back()->name = name;
        }
        share = &object.AddComponent<ShareButton>();
        share->showActualArt = *selector;
        share->message = object.AddComponent<engine::ui::Text>();
        share->paintingsFolder = folder.Path() / "paintings";
    }
    ~ShareButtonTest() override {
        // The environment belongs to the whole process. Left set, these would point later tests at
        // a folder that no longer exists.
        unsetenv("XDG_CACHE_HOME");
        unsetenv("XDG_PICTURES_DIR");
        CustomUserData::ResetStaticState();
    }

    // The cache folder is written in lower case, while the folder for the player's copies is
    // "Tidemark"; on a case-sensitive file system the two spellings are different names.
    fs::path Kept() const { return folder.Path() / "cache" / "tidemark" / "shared img.png"; }

    engine::LogCapture log;
    engine::ScopedTestPreferences prefs;
    engine::TemporaryDirectory folder;
    engine::Engine engine;
    ShowActualArt* selector = nullptr;
    ShareButton* share = nullptr;
};

TEST_F(ShareButtonTest, AShareKeepsThePaintingWithItsCaptionAndCountsForTheShareCondition) {
    // The selector still stands at its first painting, DawnHills, so this is the one that has to
    // be unlocked before the click.
    CustomUserData::UnlockPainting("DawnHills", nullptr);
    share->ShareOnClick();

    auto kept = engine::Texture2D::LoadFromFile(Kept().string());
    ASSERT_TRUE(kept) << kept.error();
    const engine::Texture2D& image = *kept.value();
    ASSERT_EQ(image.width(), 200) << "the picture at its own size";
    ASSERT_EQ(image.height(), 120 + 24) << "and a caption strip under it";
    // The texture's rows start at the bottom, so a row counted from the top is turned round: row 5
    // of 144 is stored as row 138.
    const auto at = [&](int x, int yFromTop) {
        return image.GetPixels32()[static_cast<size_t>(image.height() - 1 - yFromTop) * 200 + x];
    };
    EXPECT_EQ(at(5, 5).r, 220) << "red on top, as painted";
    EXPECT_EQ(at(5, 115).b, 220);
    // Rows 120 to 143 are the strip. Column 1 is close to the border, where no letter is expected.
    EXPECT_EQ(at(1, 130).r, 246) << "the strip is off-white at its edge";
    // Looks along one row in the middle of the strip for a pixel much darker than the 246 around
    // it. The whole width is searched so that the check does not depend on where a letter falls.
    bool inked = false;
    for (int x = 0; x < 200; ++x)
        inked = inked || at(x, 132).r < 120;
    EXPECT_TRUE(inked) << "the caption is written across the strip";

    const fs::path copies = folder.Path() / "pictures" / "Tidemark";
    ASSERT_TRUE(fs::is_directory(copies));
    // The folder is new for this test and one share was made, so the first entry is the copy.
    const fs::path copy = fs::directory_iterator(copies)->path();
    // Searching backwards from position 0 finds the text only at the very start. The space in it
    // shows that the name is followed by something more.
    EXPECT_EQ(copy.filename().string().rfind("DawnHills ", 0), 0u) << copy;
    EXPECT_EQ(share->message->text, "Saved to pictures/Tidemark\n" + copy.filename().string())
        << "the folder as the player knows it, the file's name on a line of its own";
    EXPECT_TRUE(CustomUserData::CheckIfAppGeneralInfoContains(PaintingProgresShare::kSharedEntry));
    EXPECT_TRUE(
        log.Contains("share: \"My painting: Dawn Hills\" (I uncovered Dawn Hills in "
                     "Tidemark, one splash of paint for every beat.)"));
}

// Each row stops the share for a different reason: DawnHills has a picture but is locked,
// HarborGlow is unlocked but has no file. In both, a message must appear while no file is kept and
// no share is counted, or a failed attempt would satisfy the share condition.
TEST_F(ShareButtonTest, APaintingThatCannotBeSharedLeavesNothingBehind) {
    const struct {
        const char* name;
        int selected;
        bool unlocked;
        const char* message;
    } cases[] = {
        {"a locked painting", 0, false, "Unlock this painting to share it"},
        {"a painting without its picture", 1, true, "The painting's picture could not be read"},
    };
    for (const auto& c : cases) {
        CustomUserData::ResetStaticState();
        selector->actualNumber = c.selected;
        if (c.unlocked) CustomUserData::UnlockPainting(selector->images[1]->name, nullptr);
        share->ShareOnClick();
        EXPECT_EQ(share->message->text, c.message) << c.name;
        EXPECT_FALSE(fs::exists(Kept())) << c.name;
        EXPECT_FALSE(
            CustomUserData::CheckIfAppGeneralInfoContains(PaintingProgresShare::kSharedEntry))
            << c.name;
    }
}

// A space goes before a capital inside the name but not before the first letter, so a name of one
// word and an empty name come back unchanged.
TEST(ShareButtonNames, APaintingsNameIsSpacedForItsCaption) {
    EXPECT_EQ(share_button::Spaced("DawnHills"), "Dawn Hills");
    EXPECT_EQ(share_button::Spaced("LilyPond"), "Lily Pond");
    EXPECT_EQ(share_button::Spaced("Orbix"), "Orbix");
    EXPECT_EQ(share_button::Spaced(""), "");
}

}  // namespace
