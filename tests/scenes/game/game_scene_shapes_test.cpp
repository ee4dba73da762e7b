// The run holds on every window shape: 16:9 at two sizes, 4:3, 21:9 and portrait. The screens'
// pieces stay on screen and apart, the camera keeps the lanes and the canvas in view with the
// canvas high in the frame, and the ending's flight ends where it does on 16:9.

#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/ending/painting_animation_controler.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/hud/run_hud.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/paddle_controller.h"
#include "gameplay/stage/camera_menager.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "scenes/game/game_scene_layout.h"
#include "tests/gameplay/song_run_fixture.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using gameplay_test::EvenNotes;

// Checks the run's layout and camera on five window shapes, repeating each test for each shape.
// SetUp prepares a run, then SetShape sets the window size, steps the engine so that the scene can
// react, and stores the pixel bounds in screen. ScreenBox measures UI pieces and OnScreen projects
// world points through the main camera, so both can be compared in the same pixel space with its
// origin at the bottom left. Boxes and projected points are snapshots: after another SetShape they
// have to be taken again.
struct WindowShape {
    const char* name;
    int width, height;
};

// gtest finds this overload through the argument's namespace and uses it to print the parameter in
// its messages, where it would otherwise dump the struct's raw bytes.
void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name << " " << shape.width << "x" << shape.height;
}

// A box on screen in pixels, origin bottom-left.
struct Box {
    float left, bottom, right, top;
    // Half a pixel of slack on each side absorbs rounding: against a screen starting at 0, a left
    // edge at -0.4 is inside and one at -0.6 is not.
    bool Inside(const Box& outer) const {
        constexpr float kSlack = 0.5f;
        return left >= outer.left - kSlack && bottom >= outer.bottom - kSlack &&
               right <= outer.right + kSlack && top <= outer.top + kSlack;
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // 100 and one starting at x 100 are apart.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Corners 0 and 2 are taken as bottom-left and top-right, and their world coordinates as pixels.
// This suits upright rectangles on a canvas laid out in screen pixels.
Box ScreenBox(const engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    EXPECT_NE(rect, nullptr) << object.name();
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

class GameSceneShapesTest : public gameplay_test::SongRunTest,
                            public ::testing::WithParamInterface<WindowShape> {
  protected:
    void SetUp() override {
        Prepare(EvenNotes(10), std::nullopt);
        // The size changes after the run is prepared, so the tests cover a standing scene that
        // adapts to a new window, not one built for it.
        SetShape(GetParam().width, GetParam().height);
    }
    void SetShape(int width, int height) {
        engine.screen().width = width;
        engine.screen().height = height;
        engine.Step();
        screen = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    engine::GameObject& Named(const engine::GameObject& root, const char* path) const {
        engine::Transform* found = root.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    engine::Vector3 OnScreen(engine::Vector3 world) const {
        return engine::Camera::main(engine)->WorldToScreenPoint(world);
    }
    // The canvas frame's corners, bottom-left and top-right.
    std::pair<engine::Vector3, engine::Vector3> FrameOnScreen() const {
        const engine::Vector3 centre = layout::kCanvasCentre;
        // The extra 0.5 is the frame, 0.25 on each side: a canvas 4 units wide would give a half
        // width of 2.25. With z at 0, both corners lie in the plane of the canvas centre.
        const engine::Vector3 half{(PaintOnCanvas::kCanvasWidth + 0.5f) / 2,
                                   (PaintOnCanvas::kCanvasHeight + 0.5f) / 2, 0};
        return {OnScreen(centre - half), OnScreen(centre + half)};
    }

    Box screen;
};

TEST_P(GameSceneShapesTest, ScreensStayOnScreenAndApart) {
    auto* tut = engine.FindObjectOfType<TutManager>(true);
    auto* hud = engine.FindObjectOfType<RunHud>(true);
    auto* result = engine.FindObjectOfType<EndingAnimationCanvasController>(true);
    auto* great = engine.FindObjectOfType<PlayGreatEffect>(true);
    ASSERT_TRUE(tut && hud && result && great && handles.controller->animCanvasGroup);
    // The order matters, because the checks below pick pieces by index: 0 to 3 are the top row, 8
    // is the result panel, 9 the gallery line and 10 the painting's name. A new piece belongs at
    // the end, or those indices have to move with it.
    const struct {
        const char* what;
        Box box;
    } pieces[] = {
        {"home button", ScreenBox(*handles.controller->homeButton)},
        {"progress bar", ScreenBox(handles.progress->transform().parent()->gameObject())},
        {"score", ScreenBox(Named(*hud->root, "Score"))},
        {"miss slots", ScreenBox(Named(*hud->root, "MissPips"))},
        {"song line", ScreenBox(Named(*hud->root, "SongLine"))},
        {"hint words", ScreenBox(Named(*tut->tutCanvas, "Hint"))},
        {"hint hand's path", ScreenBox(Named(*tut->tutCanvas, "Gesture"))},
        {"great text", ScreenBox(great->gameObject())},
        {"result panel", ScreenBox(Named(result->gameObject(), "Panel"))},
        {"added to the gallery",
         ScreenBox(Named(handles.controller->animCanvasGroup->gameObject(), "Text"))},
        {"painting's name",
         ScreenBox(Named(handles.controller->animCanvasGroup->gameObject(), "Title"))},
    };
    for (const auto& piece : pieces)
        EXPECT_TRUE(piece.box.Inside(screen)) << piece.what;
    // The top row: the home button, the bar, the score and the miss slots never cover each other.
    for (size_t i = 0; i < 4; ++i) {
        // Starting at i + 1 compares each of the six pairs once; Overlaps gives the same answer in
        // either order.
        for (size_t j = i + 1; j < 4; ++j) {
            EXPECT_FALSE(pieces[i].box.Overlaps(pieces[j].box))
                << pieces[i].what << " and " << pieces[j].what;
        }
    }
    const Box panel = pieces[8].box;
    EXPECT_TRUE(ScreenBox(Named(result->gameObject(), "Panel/Stars")).Inside(panel))
        << "the stars fit the panel";
    // With the origin at the bottom, "above" means a bottom edge at or over the other's top edge.
    // Touching is allowed, but there is no slack here as there is in Inside.
    EXPECT_GE(pieces[9].box.bottom, panel.top) << "\"Added to your gallery\" sits above the panel";
    EXPECT_GE(pieces[10].box.bottom, pieces[9].box.top) << "the painting's name above it";
}

TEST_P(GameSceneShapesTest, CameraKeepsTheLanesAndTheCanvasInViewWithTheCanvasHigh) {
    const float width = screen.right, height = screen.top;
    // The points lie 0.35 world units outside the first and last lanes, so there is room beyond
    // the lane centres as well.
    for (const float x : {layout::kLane0AtPaddle - 0.35f, layout::kLane11AtPaddle + 0.35f}) {
        const engine::Vector3 lane = OnScreen({x, layout::kArrivalY, layout::kPaddleRig.z});
        // The limits are shares of the window, so they scale with each shape: at 1280x720 a lane
        // end has to fall between 38.4 and 1241.6 across and between 28.8 and 360 up.
        EXPECT_GT(lane.x, 0.03f * width) << "lane end at x " << x;
        EXPECT_LT(lane.x, 0.97f * width) << "lane end at x " << x;
        EXPECT_GT(lane.y, 0.04f * height) << "the paddle stands above the bottom edge";
        EXPECT_LT(lane.y, 0.5f * height);
    }
    const auto [frameLow, frameHigh] = FrameOnScreen();
    EXPECT_GT(frameLow.x, 0);
    EXPECT_LT(frameHigh.x, width);
    // High in the frame, under the progress bar: no band of empty backdrop above it.
    const Box bar = ScreenBox(handles.progress->transform().parent()->gameObject());
    EXPECT_LT(frameHigh.y, bar.bottom);
    // At a height of 720 the frame's top has to lie above 576 and still under the bar, and the
    // next check wants the frame taller than 180.
    EXPECT_GT(frameHigh.y, 0.8f * height);
    EXPECT_GT(frameHigh.y - frameLow.y, 0.25f * height);
    const engine::Vector3 tableFront = OnScreen({0, layout::kTableTop, -2});
    // A negative y is below the window's bottom edge.
    EXPECT_LT(tableFront.y, 0) << "the table's front edge stays out of view";
}

// Quick strikes pull the camera in; at either end of the lanes the paddle, where the drops meet
// it, stays inside the picture once the pull has played.
TEST_P(GameSceneShapesTest, QuickStrikesPullInNoFurtherThanKeepsThePaddleInView) {
    auto* camera = engine.FindObjectOfType<CameraMenager>(true);
    auto* paddle = engine.FindObjectOfType<PaddleController>(true);
    ASSERT_TRUE(camera && paddle && paddle->animator);
    const float width = screen.right, height = screen.top;
    // Stops the animator from advancing, so the paddle holds the pose set by Play while the engine
    // runs on for the camera's sake.
    paddle->animator->speed = 0;
    for (const float x : {0.0f, 1.0f}) {  // the pose's ends: the outer lanes
        paddle->animator->Play(PaddleController::kPoseState, 0, x);
        camera->ShakeCamera();
        // The first shake alone does not pull the camera in; the second has to follow soon enough
        // to count as a quick strike.
        engine.RunFor(0.05);
        camera->ShakeCamera();  // within the quick-strike window: the pull
        engine.RunFor(CameraMenager::kZoomTime + 0.1);
        // A larger z is closer in. Without this check the view tests below would also pass with a
        // camera that never moved.
        EXPECT_GT(camera->transform().localPosition().z, CameraMenager::kFarZ + 0.01f)
            << "it still pulls in";
        const engine::Vector3 centre = paddle->transform().position();
        // Checks the paddle's two lower corners, a reach to either side of its centre and a depth
        // below it, since the centre alone could be in view with an end cut off.
        for (const float reach : {-CameraMenager::kPaddleReach, CameraMenager::kPaddleReach}) {
            const engine::Vector3 seen =
                OnScreen(centre + engine::Vector3{reach, -CameraMenager::kPaddleDepth, 0});
            EXPECT_GT(seen.y, 0.04f * height) << "paddle at x " << x;
            EXPECT_GT(seen.x, 0.03f * width) << "paddle at x " << x;
            EXPECT_LT(seen.x, 0.97f * width) << "paddle at x " << x;
        }
        // Waits out the delay, the way back and a small margin, so the camera is at rest at kFarZ
        // before the next pose starts a new pull.
        engine.RunFor(CameraMenager::kZoomOutDelay + CameraMenager::kZoomTime + 0.1);
        EXPECT_NEAR(camera->transform().localPosition().z, CameraMenager::kFarZ, 1e-3f)
            << "and goes back after the last strike";
    }
}

TEST_P(GameSceneShapesTest, EndingFlightEndsWhereItDoesOnSixteenByNine) {
    auto* pivot = engine.FindObjectOfType<EndingCameraPivorController>(true);
    ASSERT_TRUE(pivot && pivot->animator);
    pivot->animator->speed = 0;
    // Normalized time 1 is the clip's last pose, and the zero speed above holds it there through
    // the resizes.
    pivot->animator->Play("EndingCameraAnimation", 0, 1.0f);
    const engine::Camera& camera = *engine::Camera::main(engine);
    // The 16:9 pose is read from this same scene as the reference, then the shape under test is
    // set again. FullHd16by9 has the same ratio and differs only in size.
    SetShape(1280, 720);
    const engine::Vector3 designPosition = camera.transform().position();
    const engine::Vector3 designForward = camera.transform().forward();
    SetShape(GetParam().width, GetParam().height);
    const engine::Vector3 position = camera.transform().position();
    const engine::Vector3 forward = camera.transform().forward();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(position[axis], designPosition[axis], 1e-3f) << "axis " << axis;
        EXPECT_NEAR(forward[axis], designForward[axis], 1e-4f) << "axis " << axis;
    }
    // With position and direction held equal, only the projection is left to adapt to a narrower
    // window, so the fit across is checked separately.
    const auto [frameLow, frameHigh] = FrameOnScreen();
    EXPECT_GT(frameLow.x, 0) << "the painting's frame fits across";
    EXPECT_LT(frameHigh.x, screen.right);
}

// The last argument names each case after its shape. gtest accepts only letters, digits and
// underscores there and needs the names to be unique, so a new shape's name cannot hold a space or
// a colon.
INSTANTIATE_TEST_SUITE_P(Shapes, GameSceneShapesTest,
                         ::testing::Values(WindowShape{"Hd16by9", 1280, 720},
                                           WindowShape{"FullHd16by9", 1920, 1080},
                                           WindowShape{"Classic4by3", 1024, 768},
                                           WindowShape{"Ultrawide21by9", 2560, 1080},
                                           WindowShape{"Portrait9by16", 720, 1280}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
