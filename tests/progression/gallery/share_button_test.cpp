// The share button: the drawn frame kept as "shared img.png" in the cache, its copy in the
// pictures folder under the painting's name, and the share counted for the share condition.

#include "progression/gallery/share_button.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/frame_capture.h"
#include "progression/gallery/painting_progres_share.h"
#include "progression/gallery/show_actual_art.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

TEST(ShareButtonTest, AShareKeepsTheFrameAndItsCopyAndCountsForTheShareCondition) {
    engine::LogCapture log;
    engine::ScopedTestPreferences prefs;
    CustomUserData::ResetStaticState();
    engine::TemporaryDirectory folder;
    setenv("XDG_CACHE_HOME", (folder.Path() / "cache").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (folder.Path() / "pictures").c_str(), 1);
    engine::Engine engine;
    engine::GameObject& object = engine.CreateGameObject("Selector");
    auto& selector = object.AddComponent<ShowActualArt>();
    selector.images = {std::make_shared<engine::Sprite>()};
    selector.images[0]->name = "DawnHills";
    auto& share = object.AddComponent<ShareButton>();
    share.showActualArt = selector;
    share.message = object.AddComponent<engine::ui::Text>();

    auto& capture = engine.GetSubsystem<engine::render::FrameCapture>();
    share.ShareOnClick();
    EXPECT_EQ(share.message->text, "Nothing on screen to share") << "no window draws frames";
    capture.SetWindowPresent(true);
    share.ShareOnClick();
    capture.Serve([] { return engine::render::Image{2, 2, std::vector<uint8_t>(16, 128)}; });

    EXPECT_TRUE(fs::exists(folder.Path() / "cache" / "tidemark" / "shared img.png"));
    const fs::path copies = folder.Path() / "pictures" / "Tidemark";
    ASSERT_TRUE(fs::is_directory(copies));
    const fs::path copy = fs::directory_iterator(copies)->path();
    EXPECT_EQ(copy.filename().string().rfind("DawnHills ", 0), 0u) << copy;
    EXPECT_EQ(share.message->text, "Saved to " + copy.string());
    EXPECT_TRUE(CustomUserData::CheckIfAppGeneralInfoContains(PaintingProgresShare::kSharedEntry));
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_PICTURES_DIR");
    CustomUserData::ResetStaticState();
}

}  // namespace
