// A gallery painting's status (locked, unlocked, completed) and what a tap on it does.

#include "progression/gallery/gallery_painting.h"

#include "core/store/custom_user_data.h"
#include "gameplay/run/global_infos.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/graphics/sprite_renderer.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/paintings_progres_ads.h"
#include "progression/gallery/show_actual_art.h"
#include "progression/gallery/world_fill_bar.h"
#include "progression/gallery/world_image.h"
#include "progression/menu_camera/menu_camera_controller.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using Type = PaintingsData::ProgressType;

// Gives the sprite a real texture and the same name on both, because the unlock event hands out a
// texture while the checks compare sprite names.
std::shared_ptr<engine::Sprite> Named(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(4, 3, engine::Color32{200, 40, 40, 255});
    texture->name = name;
    auto sprite = engine::Sprite::Create(texture, 4);
    sprite->name = name;
    return sprite;
}

WorldFillBar& Bar(GameObject& parent, const char* name) {
    GameObject& bar = parent.CreateChild(name);
    bar.CreateChild("Fill");
    return bar.AddComponent<WorldFillBar>();
}

// Both clips last 0.3 s and hold the scale at 1 throughout. The hint so has animations that take
// time to play, without changing how it looks; waits in the tap test are chosen to outlast them.
std::shared_ptr<engine::anim::AnimatorController> Hint() {
    auto controller = std::make_shared<engine::anim::AnimatorController>();
    for (const char* state : {"HintAnimation", "ShowHintAnimation"}) {
        auto clip = std::make_shared<engine::anim::AnimationClip>(state, 0.3f);
        clip->AddTransformCurve("", engine::anim::TransformChannel::LocalScale,
                                {{0, engine::Vector3{1}}, {0.3f, engine::Vector3{1}}});
        controller->AddState(state, clip);
    }
    return controller;
}

// Mounts one painting with its picture, two bars, label and hint, and counts the unlock popups.
// The painting has no data until a test calls Show, so each test can prepare the store first.
class GalleryPaintingTest : public ::testing::Test {
  protected:
    GalleryPaintingTest() {
        CustomUserData::ResetStaticState();
        MenuCameraController::ResetStaticState();
        // Counts how often the unlock event is raised, whatever texture comes with it.
        CustomUserData::paintingUnlocked.Subscribe(
            [this](const std::shared_ptr<engine::Texture2D>&) { ++popups; });
        // As the menu scene mounts it: the hint on the first child of the mount's second child.
        GameObject& mount = engine.CreateGameObject("Mount");
        GameObject& face = mount.CreateChild("Painting");
        // The order of creation matters: the painting is the mount's first child, which makes this
        // holder the second. Creating the holder first would put the hint where the painting does
        // not look for it.
        GameObject& hint = mount.CreateChild("HintHolder").CreateChild("Hint");
        hint.AddComponent<engine::anim::Animator>().SetController(Hint());
        // Starts inactive, so that an active hint after a tap can be put down to the tap.
        hint.SetActive(false);
        GameObject& picture = face.CreateChild("Picture");
        picture.AddComponent<engine::SpriteRenderer>();
        painting = &face.AddComponent<GalleryPainting>();
        painting->imageToShow = picture.AddComponent<WorldImage>();
        painting->lockedPainting = Named("Locked");
        painting->blackAndWhite = std::make_shared<engine::Material>();
        painting->progress = Bar(face, "Progress");
        painting->progressGlow = Bar(face, "Glow");
        label = &engine.CreateGameObject("Label").AddComponent<engine::ui::Text>();
        painting->conditionToShow = *label;
    }
    ~GalleryPaintingTest() override {
        CustomUserData::ResetStaticState();
        MenuCameraController::ResetStaticState();
    }

    // Hands over the data first, then works out the status from it. A test that changes the store
    // afterwards calls CheckAndUpdatePaintingStatus again itself. The picture is named Sunrise
    // each time, and that name is the key the tests use in the store and the preferences.
    void Show(Type type, float needed) {
        PaintingsInfos row{Named("Sunrise"), type, static_cast<int>(needed)};
        painting->UpdatePaintingInfo(needed, row.img, row);
        painting->CheckAndUpdatePaintingStatus();
    }
    // Reads the picture on the wall, which is the Locked sprite while the painting is closed and
    // its own once open.
    std::string Shown() const { return painting->imageToShow->sprite->name; }

    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
    GalleryPainting* painting = nullptr;
    engine::ui::Text* label = nullptr;
    int popups = 0;
};

TEST_F(GalleryPaintingTest, ALockedPaintingShowsItsConditionAndUnlocksOnceItHolds) {
    // Adds to the count instead of setting it: 9 now and 1 later make the 10 that the condition
    // needs.
    CustomUserData::AddStarsNumber(9);
    Show(Type::stars, 10);
    EXPECT_EQ(Shown(), "Locked");
    EXPECT_EQ(label->text, "You need (9/10) stars");
    EXPECT_EQ(painting->conditionInfo, "You need (9/10) stars");
    // 9 of 10 stars fill 0.9, and the glow bar has to follow the progress bar.
    EXPECT_NEAR(painting->progress->fillAmount(), 0.9f, 1e-5f);
    EXPECT_NEAR(painting->progressGlow->fillAmount(), 0.9f, 1e-5f);
    EXPECT_EQ(popups, 0);

    CustomUserData::AddStarsNumber(1);
    painting->CheckAndUpdatePaintingStatus();
    EXPECT_EQ(Shown(), "Sunrise");
    EXPECT_TRUE(CustomUserData::CheckIfArtUnlocked("Sunrise"));
    EXPECT_EQ(CustomUserData::GetGalleryUnlockNumber(), 1);
    // Repeats the check on a painting that is already open. Neither the popup nor the gallery's
    // unlock number may go up a second time.
    painting->CheckAndUpdatePaintingStatus();
    EXPECT_EQ(popups, 1) << "the popup is raised once";
    EXPECT_EQ(CustomUserData::GetGalleryUnlockNumber(), 1);
}

TEST_F(GalleryPaintingTest, AnUnlockedPaintingShowsItsLastRunGreyUntilCompleted) {
    // The last run's progress is kept in the preferences under the painting's name, as a
    // percentage: 40 becomes a fill of 0.4.
    engine::Preferences::SetFloat("Sunrise", 40);
    CustomUserData::UnlockPainting("Sunrise", nullptr);
    Show(Type::ad, 1);  // never holds: the unlocked list decides
    EXPECT_EQ(Shown(), "Sunrise");
    EXPECT_NEAR(painting->progress->fillAmount(), 0.4f, 1e-5f);
    EXPECT_EQ(painting->imageToShow->material, painting->blackAndWhite);
    // Only the completed list changes here; the stored 40 stays. The grey material therefore goes
    // by that list and not by the percentage.
    CustomUserData::AddCompletedArt("Sunrise");
    painting->CheckAndUpdatePaintingStatus();
    EXPECT_EQ(painting->imageToShow->material, nullptr);
}

TEST_F(GalleryPaintingTest, ATapOnALockedPaintingShowsItsHintWhichHidesAfterSixSeconds) {
    Show(Type::ad, 1);
    // The fixture never sets hintAnimation: the painting looks it up in the mount by itself. The
    // step gives it the chance to do so before the next line reads the reference.
    engine.Step();
    GameObject& hint = painting->hintAnimation->gameObject();
    // A tap does nothing while this flag is false, as the next test shows.
    MenuCameraController::canShowMenu = true;
    painting->SelectImage();
    EXPECT_TRUE(hint.activeSelf());
    // The flag is false while the hint is on screen and true once it has been hidden, so read it
    // as "may be shown again".
    EXPECT_FALSE(painting->hintShowed);
    engine.RunFor(6.5);
    EXPECT_TRUE(painting->hintShowed) << "hidden by itself after 6 s";
    // Its hide animation has played: the next tap shows it again, the one after hides it at once.
    painting->SelectImage();
    EXPECT_FALSE(painting->hintShowed);
    // Longer than the 0.3 s show animation but far short of the 6 s, so the hiding below comes
    // from the tap and not from the timer.
    engine.RunFor(0.5);
    painting->SelectImage();
    EXPECT_TRUE(painting->hintShowed);
    EXPECT_FALSE(painting->IsInvoking("HideHint")) << "hidden at once, nothing left to hide";
}

TEST_F(GalleryPaintingTest, ATapOnAnUnlockedPaintingOpensTheMainMenuWithItSelected) {
    GameObject& galleryObject = engine.CreateGameObject("Gallery");
    Gallery& gallery = galleryObject.AddComponent<Gallery>();
    GameObject& grand = engine.CreateGameObject("SelectorRoot");
    auto& selector = grand.CreateChild("Panel").CreateChild("Art").AddComponent<ShowActualArt>();
    // Sunrise is second on purpose: the selection moves from 0 to 1 only if the painting is really
    // found by its name.
    selector.images = {Named("Dawn"), Named("Sunrise")};
    gallery.showActualArt = selector;
    CustomUserData::UnlockPainting("Sunrise", nullptr);
    Show(Type::stars, 0);
    engine.Step();
    painting->gallery = gallery;

    MenuCameraController::canShowMenu = false;  // a press held too long
    // With the flag false the tap is dropped, and the selection stays at 0 although the painting
    // is unlocked.
    painting->SelectImage();
    EXPECT_EQ(selector.actualNumber, 0);
    MenuCameraController::canShowMenu = true;
    painting->SelectImage();
    EXPECT_EQ(selector.actualNumber, 1);
    EXPECT_EQ(GlobalInfos::artFileName, "Sunrise");
    // The fixture's destructor does not clear these two singletons, as no other test in it creates
    // them. Left alone, they would outlast the engine that owns their objects.
    Singleton<Gallery>::ResetStaticState();
    Singleton<ShowActualArt>::ResetStaticState();
}

}  // namespace
