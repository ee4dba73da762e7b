// The gallery's walls and entrances: where the paintings go, the refresh's first-painting rule,
// and when an entrance opens.

#include "progression/gallery/gallery.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/text.h"
#include "progression/gallery/gallery_entrance.h"
#include "progression/gallery/painting_prefab.h"
#include "progression/gallery/world_fill_bar.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using Type = PaintingsData::ProgressType;

// Builds each painting as the gallery expects it: a root with the PaintingPrefab and a child with
// the GalleryPainting, joined by the prefab's galleryPainting reference. The layout and entrance
// tests below both reach a painting through that reference, so it has to be set here.
engine::Prefab PaintingTemplate() {
    return {"Painting", [](GameObject& root) {
                auto& prefab = root.AddComponent<PaintingPrefab>();
                prefab.galleryPainting = root.CreateChild("Face").AddComponent<GalleryPainting>();
            }};
}

class GalleryLayoutTest : public ::testing::Test {
  protected:
    // The store's state is static and outlives a fixture, so it is cleared both before and after a
    // test. Otherwise paintings unlocked by one test would already be open in the next.
    GalleryLayoutTest() { CustomUserData::ResetStaticState(); }
    ~GalleryLayoutTest() override {
        CustomUserData::ResetStaticState();
        // The destructor body runs before the members are destroyed, so the gallery singleton is
        // cleared while the engine that owns the gallery still exists.
        Singleton<Gallery>::ResetStaticState();
    }

    // Returns a gallery that holds its data but no paintings yet: the walls are filled by the
    // engine step that the caller runs next. With the defaults, each row asks for 0 stars.
    Gallery& MakeGallery(int rows, Type type = Type::stars, int needed = 0) {
        GameObject& root = engine.CreateGameObject("Gallery");
        Gallery& gallery = root.AddComponent<Gallery>();
        gallery.leftLane = root.CreateChild("Left").transform();
        gallery.rightLane = root.CreateChild("Right").transform();
        gallery.paintingPrefab = PaintingTemplate();
        for (int i = 0; i < rows; ++i) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = "P" + std::to_string(i);
            gallery.paintingsData.paintings.push_back(sprite);
            // The two lists are filled side by side with the same sprite, so index i means the
            // same painting in both.
            gallery.paintingsData.paintingInfos.push_back({sprite, type, needed});
        }
        return gallery;
    }

    // Declared before the engine, so it is built first and destroyed last; the engine never runs
    // on preferences outside this scope.
    engine::ScopedTestPreferences prefs;
    engine::Engine engine;
};

// Painting n lies at z = 8n, even ones on the left and odd ones on the right. Each wall therefore
// has steps of 16: P2 is the left wall's second at 16, P3 the right wall's second at 24.
TEST_F(GalleryLayoutTest, TenPaintingsAlternateWallsEightUnitsApart) {
    Gallery& gallery = MakeGallery(10);
    engine.Step();
    GameObject& left = gallery.leftLane->gameObject();
    GameObject& right = gallery.rightLane->gameObject();
    // These counts are asserted, not just expected, because the loop below indexes five children
    // on each wall.
    ASSERT_EQ(left.childCount(), 5u);
    ASSERT_EQ(right.childCount(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        const engine::Transform& l = left.child(k).transform();
        const engine::Transform& r = right.child(k).transform();
        EXPECT_EQ(l.localPosition(), (engine::Vector3{0, 0, 16.0f * k}));
        EXPECT_EQ(r.localPosition(), (engine::Vector3{0, 0, 16.0f * k + 8}));
        // The walls turn their paintings in opposite directions, and the angle is expected signed:
        // -10, not 350.
        EXPECT_NEAR(l.localEulerAngles().y, -10, 1e-3f);
        EXPECT_NEAR(r.localEulerAngles().y, 10, 1e-3f);
        EXPECT_EQ(l.GetComponent<PaintingPrefab>()->galleryPainting->GetPictureName(),
                  "P" + std::to_string(2 * k));
    }
}

// No ad is watched here, so P0 cannot open through its own condition. P1 has the same condition
// and stays locked, which shows that the exception covers the first painting and not the whole
// gallery.
TEST_F(GalleryLayoutTest, EveryRefreshOpensTheFirstPaintingWhateverItsCondition) {
    Gallery& gallery = MakeGallery(3, Type::ad, 1);
    engine.Step();
    EXPECT_FALSE(CustomUserData::CheckIfArtUnlocked("P0")) << "building alone opens nothing";
    gallery.UpdatePaintingsInfo();
    EXPECT_TRUE(CustomUserData::CheckIfArtUnlocked("P0"));
    EXPECT_FALSE(CustomUserData::CheckIfArtUnlocked("P1"));
}

// The threshold is 0.7 times the paintings, cut to a whole number: 7 of 10, 2 of 3, and 4 of 6
// (from 4.2). The announced number is the threshold minus those met, so 6 of 10 leaves 1 and 0 of
// 6 leaves 4.
TEST_F(GalleryLayoutTest, AnEntranceOpensAtSevenTenthsOfItsConditionsMet) {
    struct Case {
        int paintings;
        int met;
        bool open;
        const char* announce;
        // The same in every row: the arrow keeps its place whatever the number of paintings or of
        // conditions met.
        float arrowX;
    };
    const Case cases[] = {
        {10, 6, false, "Unlock 1 more paintings to pass", 4},
        {10, 7, true, "Next gallery unlocked!", 4},
        {3, 2, true, "Next gallery unlocked!", 4},  // 0.7 x 3 = 2.1, truncated to 2
        {3, 1, false, "Unlock 1 more paintings to pass", 4},
        {6, 0, false, "Unlock 4 more paintings to pass", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.met) + " of " + std::to_string(c.paintings));
        // Stars conditions: the first `met` need none, the others more than there are.
        GameObject& root = engine.CreateGameObject("Entrance");
        auto& entrance = root.AddComponent<GalleryEntrance>();
        GameObject& bar = root.CreateChild("Bar");
        bar.CreateChild("Fill");
        entrance.progress = bar.AddComponent<WorldFillBar>();
        entrance.announceText = root.CreateChild("Text").AddComponent<engine::ui::Text>();
        entrance.thresholdArrow = root.CreateChild("Arrow").transform();
        GameObject& stop = root.CreateChild("Stop");
        entrance.cameraStop = stop;
        for (int i = 0; i < c.paintings; ++i) {
            GameObject& painting = engine.Instantiate(PaintingTemplate());
            auto* prefab = painting.GetComponent<PaintingPrefab>();
            // The store holds no stars in this test, so a need of 0 holds and a need of 99 does
            // not.
            PaintingsInfos row{nullptr, Type::stars, i < c.met ? 0 : 99};
            prefab->galleryPainting->UpdatePaintingInfo(static_cast<float>(row.progressValue),
                                                        nullptr, row);
            entrance.paintingPrefab.push_back(*prefab);
        }
        // This step starts the entrance and its one-second wait, so even the rows that end open
        // must still read closed here.
        engine.Step();
        EXPECT_FALSE(entrance.CheckIfGalleryOpen()) << "it waits a second after the start";
        // A little more than the second, so the result does not hang on which frame the wait ends
        // in.
        engine.RunFor(1.1);
        EXPECT_EQ(entrance.CheckIfGalleryOpen(), c.open);
        EXPECT_EQ(entrance.announceText->text, c.announce);
        EXPECT_EQ(stop.activeSelf(), !c.open) << "an open entrance lets the camera pass";
        // The bar shows the share of all paintings, not of the threshold: 6 of 10 fills 0.6, not
        // 6/7.
        EXPECT_NEAR(entrance.progress->fillAmount(), float(c.met) / c.paintings, 1e-5f);
        EXPECT_EQ(entrance.thresholdArrow->localPosition(), (engine::Vector3{c.arrowX, 0.3f, 0}));
        // All rows share one engine, so the entrance is removed with its bar, text and stop before
        // the next one is made.
        engine.Destroy(root);
    }
}

}  // namespace
