// The picture strip: its scroll under a held pointer and the wheel, its stops at both ends, the
// twelve pictures recycling around the view, and the backdrop sliding with it.

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "progression/gallery/art_gallery_background.h"
#include "progression/gallery/art_gallery_controller.h"
#include "progression/gallery/art_gallery_painting.h"
#include "progression/gallery/art_gallery_stop_scrolling.h"

#include <gtest/gtest.h>

namespace {

class ArtGalleryStripTest : public ::testing::Test {
  protected:
    ArtGalleryStripTest() {
        engine.screen().width = 1280;
        engine.screen().height = 720;
        engine::GameObject& room = engine.CreateGameObject("Strip");
        controller = &room.AddComponent<ArtGalleryController>();
        viewLeft = &engine.CreateGameObject("ViewLeft");
        for (int i = 0; i < 12; ++i) {
            engine::GameObject& picture = engine.CreateGameObject("Picture");
            picture.transform().SetPosition({1.08f * static_cast<float>(i), 0, 0});
            auto& place = picture.AddComponent<ArtGalleryPainting>();
            place.mainCamera = *viewLeft;
            place.idInStructure = i + 1;
            places.push_back(&place);
            controller->pictures.push_back(picture.transform());
        }
        stops = &room.AddComponent<ArtGalleryStopScrolling>();
        stops->artGalleryController = *controller;
        stops->artGalleryPainting = *places[0];
        for (ArtGalleryPainting* place : places)
            stops->allPaintings.push_back(*place);
        stops->lastId = 18;
        engine.RunFrames(1);
    }

    float FirstX() const { return places[0]->transform().position().x; }

    engine::Engine engine;
    ArtGalleryController* controller = nullptr;
    ArtGalleryStopScrolling* stops = nullptr;
    engine::GameObject* viewLeft = nullptr;
    std::vector<ArtGalleryPainting*> places;
};

// The strip runs at a 500th of the pointer's distance from its press, every frame, until the
// release.
TEST_F(ArtGalleryStripTest, AHeldDragRunsTheStripUntilTheRelease) {
    controller->OnPointDown({600, 300});
    controller->OnPointDrag({700, 300});  // 100 px to the right: 0.2 a frame to the left
    engine.RunFrames(5);
    EXPECT_NEAR(FirstX(), -1.0f, 1e-4f);
    controller->OnPointUP({700, 300});
    engine.RunFrames(5);
    EXPECT_NEAR(FirstX(), -1.0f, 1e-4f) << "stops on release";
}

TEST_F(ArtGalleryStripTest, TheStripStopsAtItsFirstAndLastPaintings) {
    // Back past the start: the first picture may go half a pitch right of where it began.
    controller->OnPointDown({600, 300});
    controller->OnPointDrag({500, 300});
    engine.RunFrames(30);
    EXPECT_TRUE(controller->scrollleft);
    EXPECT_GT(FirstX(), ArtGalleryStopScrolling::kFirstStop);
    EXPECT_LT(FirstX(), ArtGalleryStopScrolling::kFirstStop + 0.21f);
    // All the way on: the 18th painting stops in view.
    controller->OnPointDrag({1100, 300});
    engine.RunFrames(200);
    EXPECT_TRUE(controller->scrollright);
    const ArtGalleryPainting* last = nullptr;
    for (const ArtGalleryPainting* place : places)
        if (place->idInStructure == 18) last = place;
    ASSERT_NE(last, nullptr);
    EXPECT_LT(last->transform().position().x, stops->lastStop);
    EXPECT_GT(last->transform().position().x, stops->lastStop - 1.01f);
    controller->OnPointUP({1100, 300});
}

TEST_F(ArtGalleryStripTest, TheWheelStepsAPictureANotchWithinTheStops) {
    controller->Scroll(2);
    EXPECT_NEAR(FirstX(), -2 * ArtGalleryController::kWheelStep, 1e-4f);
    controller->Scroll(-1);
    EXPECT_NEAR(FirstX(), -ArtGalleryController::kWheelStep, 1e-4f);
    controller->Scroll(-1);
    engine.RunFrames(1);
    controller->Scroll(-1);
    engine.RunFrames(1);
    EXPECT_TRUE(controller->scrollleft);
    controller->Scroll(-1);
    EXPECT_LT(FirstX(), 1.1f) << "held at the first painting";
}

// A picture that leaves on one side comes back on the other, twelve places on or back.
TEST_F(ArtGalleryStripTest, PicturesRecycleAroundTheView) {
    const struct {
        float x;
        float expectedX;
        int idChange;
    } cases[] = {
        {-2.2f, -2.2f + ArtGalleryPainting::kRecycleStep, 12},
        {-2.1f, -2.1f, 0},
        {10.9f, 10.9f - ArtGalleryPainting::kRecycleStep, -12},
        {10.7f, 10.7f, 0},
    };
    for (const auto& c : cases) {
        places[5]->transform().SetPosition({c.x, 0, 0});
        places[5]->idInStructure = 6;
        engine.RunFrames(1);
        EXPECT_NEAR(places[5]->transform().position().x, c.expectedX, 1e-4f) << c.x;
        EXPECT_EQ(places[5]->idInStructure, 6 + c.idChange) << c.x;
    }
    viewLeft->transform().SetPosition({20, 0, 0});
    places[5]->transform().SetPosition({17.7f, 0, 0});
    engine.RunFrames(1);
    EXPECT_GT(places[5]->transform().position().x, 20) << "the edges follow the view";
}

TEST_F(ArtGalleryStripTest, TheBackdropSlidesWithTheStripAndStandsAtItsStart) {
    engine::GameObject& quad = engine.CreateGameObject("Backdrop");
    quad.AddComponent<engine::MeshFilter>();
    auto& renderer = quad.AddComponent<engine::MeshRenderer>();
    auto& backdrop = quad.AddComponent<ArtGalleryBackground>();
    backdrop.artGalleryController = *controller;
    backdrop.scrollSpeed = 10;
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(quad.transform().localScale().x, 1280.0f / 55);
    controller->OnPointDown({600, 300});
    controller->OnPointDrag({850, 300});  // 0.5 a frame
    engine.RunFrames(4);
    EXPECT_NEAR(renderer.material().mainTextureOffset.x, 4 * 0.05f, 1e-4f);
    controller->OnPointDrag({350, 300});
    engine.RunFrames(200);  // back to the start, where it holds
    ASSERT_TRUE(controller->scrollleft);
    const float held = renderer.material().mainTextureOffset.x;
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(renderer.material().mainTextureOffset.x, held);
}

}  // namespace
